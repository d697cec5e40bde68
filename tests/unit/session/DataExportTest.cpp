/*
 * Checks exporting a report and the whole ledger to CSV, and building a printout. A Session is
 * driven through a scripted platform that answers dialogs from a queue, records questions and
 * answers in a transcript, and can fail writes, stop progress or run queued events. Before each
 * test the fixture loads a ledger, builds its index, marks the view ready and selects the month
 * report with expenses. After a cancel, a failed write or a stop, the tests require that neither
 * the target nor its .partial name is left behind and that an export asks nothing while the view
 * is not ready.
 */
#include "session/DataExport.h"

#include "FileFixtures.h"
#include "IndexFixtures.h"
#include "ScriptedFixtures.h"
#include "session/Exit.h"
#include "session/ReportPrintout.h"
#include "session/ReportSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace qinghe {
namespace {

using fixtures::record;
using fixtures::TempFolder;

std::string fileText(const std::string& path)
{
    const std::vector<std::byte> bytes = fixtures::readWholeFile(path);
    // Reads the raw bytes as chars so the UTF-8 text compares with string literals.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A session whose index is built and whose month report, ordered by amount, is on screen.
class DataExportTest : public ::testing::Test {
protected:
    // The same temporary folder is given as both paths of the session.
    DataExportTest() : session(scripted.platform, {folder.path(), folder.path()})
    {
        // The fifth argument of the first record is 600 minutes, which the ledger export shows as
        // 10:00.
        const auto ledger = fixtures::ledgerWith({{"苹果", 2.5F}, {"房租", -40.0F}},
                                                 {record(1, 2024, 1, 5, 600), record(2, 2024, 1, 6), record(1, 2024, 2, 1)});
        session.Products = ledger.products;
        session.ledger.Records = ledger.records;
        // The totals are set by hand to 5 yuan of income and -40 of expense, which gives the
        // -35.00 the printout shows.
        session.ledger.IncomeTotal = Currency::fromTenThousandths(50000);
        session.ledger.ExpenseTotal = Currency::fromYuan(-40);
        session.index = fixtures::builtIndex(ledger);
        session.access.WindowTitle = "张记小卖部";
        session.view.ViewReady = true;
        // The Month family is set to column 1, ascending, page 0 before the selection, so the
        // report is ordered by amount.
        session.view.report(ReportFamily::Month) = {1, 0, 0};
        runReportSelection(session, static_cast<int>(ReportKind::MonthWithExpenses));
        // The clock reads 2026-12-12 at 09:00, which dates the suggested file names.
        scripted.world.clock = {dayFromCivil(2026, 12, 12), 9 * 60};
        scripted.world.saveFolder = folder.path();
    }

    std::string saved(const std::string& name) const { return fileText(folder.path() + "/" + name); }

    TempFolder folder;
    fixtures::Scripted scripted;
    Session session;
};

TEST_F(DataExportTest, ReportIsSavedWhereTheOperatorSaysUnderANameThatSaysWhatAndWhen)
{
    // One answer is queued, OK with the name 月报, and .csv is added to it.
    scripted.world.answers.push_back({"ok", "月报"});
    exportReport(session);
    EXPECT_EQ(saved("月报.csv"),
              "\xEF\xBB\xBF按月查看(包含支出),导出日期,2026-12-12\r\n交易日期,销售额,销售量\r\n"
              "2024年01月,-37.50,2\r\n2024年02月,2.50,1\r\n");
    // The transcript shows the save question with its suggested name (a fixed prefix, the report
    // kind and the day), then the answer, then the confirmation and its acknowledgement.
    EXPECT_EQ(scripted.transcript.str(), "save 导出本报表 青禾账簿-按月查看(包含支出)-2026-12-12.csv\nanswer ok 月报\n"
                                         "message 提示 information ok 已导出：月报.csv\nanswer ok\n");
}

TEST_F(DataExportTest, LedgerIsSavedWholeInDateOrderWithTheBarcodesAsTheyStandNow)
{
    // The barcode is set after the index was built, and the export writes it on both records of
    // product 1.
    session.barcodes[1] = "6901234567892";
    scripted.world.answers.push_back({"ok", "账目.CSV"});
    exportLedger(session);
    // The expense record has no barcode and ends with an empty field.
    EXPECT_EQ(saved("账目.CSV"), "\xEF\xBB\xBF销售日期,时间,商品名,价格,条码\r\n2024-01-05,10:00,苹果,2.50,6901234567892\r\n"
                                 "2024-01-06,00:00,房租,-40.00,\r\n2024-02-01,00:00,苹果,2.50,6901234567892\r\n");
    EXPECT_NE(scripted.transcript.str().find("save 导出全部账目 青禾账簿-全部账目-2026-12-12.csv\n"), std::string::npos);
}

TEST_F(DataExportTest, CancelledOrFailedSaveLeavesNoFileAndNotReadyAsksNothing)
{
    // A cancel writes nothing and shows no message.
    scripted.world.answers.push_back({"cancel", ""});
    exportReport(session);
    EXPECT_TRUE(scripted.world.unmatchedMessages.empty());

    const std::string target = folder.path() + "/报表.csv";
    // With 0 the first write to the target fails; the error names the file, and neither the file
    // nor its .partial name is left.
    scripted.world.failWritesAfter(target, 0);
    scripted.world.answers.push_back({"ok", "报表.csv"});
    exportReport(session);
    ASSERT_EQ(scripted.world.unmatchedMessages.size(), 1U);
    EXPECT_EQ(scripted.world.unmatchedMessages.front(), "文件无法写入（磁盘已满或没有写入权限），未能导出：报表.csv");
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target + ".partial"));

    scripted.transcript.str("");
    // With the view not ready both exports return before any dialog, so the cleared transcript
    // stays empty.
    session.view.ViewReady = false;
    exportReport(session);
    exportLedger(session);
    EXPECT_EQ(scripted.transcript.str(), "") << "no question while a deletion or the index build is under way";
}

// A ledger of many days, long enough to be written in several parts.
class LargeLedgerExportTest : public DataExportTest {
protected:
    // At one record per minute, the last record (i = 39999) falls 27 days after January 1 at
    // minute 1119, which is 2024-01-28 at 18:39.
    static constexpr int kRecords = 40000;

    LargeLedgerExportTest()
    {
        std::vector<LedgerRecord> records;
        for (int i = 0; i < kRecords; ++i)
            records.push_back({1, static_cast<std::int16_t>(i % 1440), static_cast<double>(dayFromCivil(2024, 1, 1) + i / 1440)});
        const auto ledger = fixtures::ledgerWith({{"苹果", 2.5F}}, records);
        session.ledger.Records = ledger.records;
        session.index = fixtures::builtIndex(ledger);
        // Every test here answers the save dialog with 账目.csv.
        scripted.world.answers.push_back({"ok", "账目.csv"});
    }
};

TEST_F(LargeLedgerExportTest, LedgerStoppedByTheOperatorLeavesNoFileAndSaysNothing)
{
    // A stop at the first progress step must remove the file and its .partial name, show no
    // message and leave the view ready.
    scripted.world.stopProgressAt = 1;
    exportLedger(session);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/账目.csv"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/账目.csv.partial"));
    EXPECT_TRUE(scripted.world.unmatchedMessages.empty());
    EXPECT_TRUE(session.view.ViewReady);
}

TEST_F(LargeLedgerExportTest, LedgerWrittenWhileEventsRunAndAnExitAskedMeanwhileFollowsIt)
{
    int yields = 0;
    // Counts each yield to queued events; on the first one an exit is asked, and it must be
    // refused while the ledger is being written.
    scripted.world.runQueuedEvents = [&] {
        if (++yields == 1) {
            EXPECT_FALSE(requestExit(session)) << "the list being written must not change";
        }
    };
    exportLedger(session);
    EXPECT_GT(yields, 1);
    const std::string file = saved("账目.csv");
    // One header line plus one line for each record.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), kRecords + 1);
    EXPECT_TRUE(file.ends_with("2024-01-28,18:39,苹果,2.50,\r\n"));
    // Two messages appear: the refusal of the exit, then the export's confirmation; after that the
    // exit asked earlier ends the run.
    ASSERT_EQ(scripted.world.unmatchedMessages.size(), 2U);
    EXPECT_EQ(scripted.world.unmatchedMessages.front(), "请稍后再试");
    EXPECT_EQ(scripted.world.unmatchedMessages.back(), "已导出：账目.csv");
    EXPECT_TRUE(scripted.platform.processEnded()) << "the exit waited for the file, then ended the run";
}

TEST_F(LargeLedgerExportTest, LedgerThatCannotBeWrittenWholeLeavesNoPartBehind)
{
    const std::string target = folder.path() + "/账目.csv";
    // Writes fail after the first part, so part of the file was already written; the file must
    // still be removed along with its .partial name.
    scripted.world.failWritesAfter(target, 1);
    exportLedger(session);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(target + ".partial"));
    ASSERT_EQ(scripted.world.unmatchedMessages.size(), 1U);
    EXPECT_EQ(scripted.world.unmatchedMessages.front(), "文件无法写入（磁盘已满或没有写入权限），未能导出：账目.csv");
}

TEST(DataExportNameTest, SavedNameAlwaysEndsInCsvSoNoDataFileIsReplaced)
{
    struct Case {
        std::string chosen;
        std::string written;
    };
    // A .csv suffix in either case is kept; anything else, including a name that is just csv, gets
    // .csv appended.
    const Case cases[] = {
        {"/home/店/月报", "/home/店/月报.csv"},
        {"/home/店/月报.csv", "/home/店/月报.csv"},
        {"/home/店/月报.CSV", "/home/店/月报.CSV"},
        {"/home/店/shuju.dat", "/home/店/shuju.dat.csv"},
        {"/home/店/csv", "/home/店/csv.csv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withCsvSuffix(c.chosen), c.written);
}

TEST_F(DataExportTest, PrintoutHoldsTitleKindDayTotalsAndEveryRow)
{
    // The printout reads the session's totals and the selected report's rows; totals 2 and 3 are
    // amount and count, and unlike the CSV the row counts stay padded to six digits.
    const std::optional<ReportPrintout> printout = reportPrintout(session);
    ASSERT_TRUE(printout);
    EXPECT_EQ(printout->documentName, "青禾账簿-按月查看(包含支出)-2026-12-12");
    EXPECT_EQ(printout->title, "张记小卖部");
    EXPECT_EQ(printout->kindCaption, "按月查看(包含支出)");
    EXPECT_EQ(printout->printedOn, "打印日期：2026-12-12");
    EXPECT_EQ(printout->totals[2], "销售额：-35.00");
    EXPECT_EQ(printout->totals[3], "交易量：3");
    EXPECT_EQ(printout->headers[0], "交易日期");
    EXPECT_EQ(printout->rows, (std::vector<std::array<std::string, 3>>{{"2024年01月", "-37.50", "000002"}, {"2024年02月", "2.50", "000001"}}));
    // While the view is not ready no printout is made.
    session.view.ViewReady = false;
    EXPECT_FALSE(reportPrintout(session));
}

} // namespace
} // namespace qinghe
