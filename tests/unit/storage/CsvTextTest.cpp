/*
 * Tests the CSV writer. csvTextCell quotes a cell holding a comma, quote or line break and doubles
 * its inner quotes. It prefixes an apostrophe to text starting with =, +, - or @. CsvText output
 * starts with the UTF-8 byte order mark and ends every line with CR LF.
 */
#include "storage/CsvText.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

TEST(CsvTextTest, TextCellsAreQuotedOrGuardedOnlyWhereASpreadsheetWouldMisreadThem)
{
    struct Case {
        std::string text;
        std::string cell;
    };
    const Case cases[] = {
        {"苹果", "苹果"},
        {"", ""},
        {"梨,特级", "\"梨,特级\""},
        {"说\"好\"", "\"说\"\"好\"\"\""},
        {"两\r\n行", "\"两\r\n行\""},
        {"一\n行", "\"一\n行\""},
        {"=1+2", "'=1+2"},
        {"+86", "'+86"},
        {"-折扣", "'-折扣"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"1+1=2", "1+1=2"},
        {" 空格 ", " 空格 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvTextCell(c.text), c.cell) << c.text;
}

TEST(CsvTextTest, FileStartsWithTheByteOrderMarkAndEndsEveryLineWithCrLf)
{
    CsvText csv;
    // An empty line still gets CR LF, and two empty cells become a single comma.
    EXPECT_EQ(csv.bytes(), "\xEF\xBB\xBF");
    csv.addLine({"a", "-1.00"});
    csv.addLine({});
    csv.addLine({"", ""});
    EXPECT_EQ(csv.bytes(), "\xEF\xBB\xBF" "a,-1.00\r\n\r\n,\r\n");
}

} // namespace
} // namespace qinghe
