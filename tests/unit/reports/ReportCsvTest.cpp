/*
 * Checks the CSV text of a whole report. It holds a UTF-8 byte order mark, then a line with the
 * report kind and export day, then a header line, then one line per row, each line ending in CRLF.
 * Counts appear without padding and product names appear in full.
 */
#include "reports/ReportCsv.h"

#include "IndexFixtures.h"
#include "reports/WholeReport.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::builtIndex;
using fixtures::ledgerWith;
using fixtures::record;

// The third product name begins with '=', and its CSV line shows it prefixed with an apostrophe.
const auto kLedger = ledgerWith({{"苹果", 2.5F}, {"房租", -40.0F}, {"=SUM(A1)", 1.0F}, {"一个名字很长的商品", 1234.5F}},
                                {record(1, 2024, 1, 5), record(2, 2024, 1, 5), record(3, 2024, 1, 31), record(4, 2024, 2, 1),
                                 record(1, 2024, 2, 1), record(1, 2024, 2, 3)});
// A fixed export day keeps the first line the same on every run.
const DayNumber kExportDay = dayFromCivil(2026, 12, 12);

std::string csvOf(ReportKind kind)
{
    const DateIndex index = builtIndex(kLedger);
    ReportWorkList workList;
    return reportCsv(kind, wholeReport(kind, index, kLedger.products, workList, 0, false), kExportDay);
}

TEST(ReportCsvTest, KindAndDayFirstThenHeadersThenRowsWithPlainCounts)
{
    // January in the plain Month kind is 2.50 plus 1.00, which makes 3.50 over two records; the
    // -40 expense of January 5 is left out together with its count.
    EXPECT_EQ(csvOf(ReportKind::Month),
              "\xEF\xBB\xBF"
              "按月查看,导出日期,2026-12-12\r\n"
              "交易日期,销售额,销售量\r\n"
              "2024年01月,3.50,2\r\n"
              "2024年02月,1239.50,3\r\n");
    EXPECT_EQ(csvOf(ReportKind::DayWithExpenses),
              "\xEF\xBB\xBF"
              "按日查看(包含支出),导出日期,2026-12-12\r\n"
              "交易日期,销售额,销售量\r\n"
              "2024年01月05日,-37.50,2\r\n"
              "2024年01月31日,1.00,1\r\n"
              "2024年02月01日,1237.00,2\r\n"
              "2024年02月03日,2.50,1\r\n");
}

TEST(ReportCsvTest, ProductRowsCarryTheFullNameKeptAsText)
{
    // Product rows come in catalogue order, each with the full name; the -40 expense product keeps
    // its negative total.
    EXPECT_EQ(csvOf(ReportKind::Product),
              "\xEF\xBB\xBF"
              "按商品查看,导出日期,2026-12-12\r\n"
              "商品名,销售额,销售量\r\n"
              "苹果,7.50,3\r\n"
              "房租,-40.00,1\r\n"
              "'=SUM(A1),1.00,1\r\n"
              "一个名字很长的商品,1234.50,1\r\n");
}

TEST(ReportCsvTest, EmptyReportKeepsItsTitleAndHeaders)
{
    // An empty list of rows still yields the mark, the title line and the headers.
    EXPECT_EQ(reportCsv(ReportKind::Year, {}, kExportDay), "\xEF\xBB\xBF按年查看,导出日期,2026-12-12\r\n交易日期,销售额,销售量\r\n");
}

} // namespace
} // namespace qinghe
