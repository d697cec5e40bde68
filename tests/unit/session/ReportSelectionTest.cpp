/*
 * Tests how report kinds are chosen, ordered and paged over a session whose index is built from a
 * small ledger. One product with a positive price is sold in 2023 and 2024, and one with a
 * negative price is recorded in 2022. runReportSelection builds a screen only for a kind not
 * already shown. clickReportHeader and pageReport change the TableView kept for each ReportFamily
 * and return a screen only while the view is ready and the family's bar is visible. Kinds of the
 * same family share that view's order and page.
 */
#include "session/ReportSelection.h"

#include "IndexFixtures.h"
#include "ReportFixtures.h"
#include "ScriptedFixtures.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::periodsOf;
using fixtures::record;
using Rows = std::vector<std::string>;

// The selection functions take the kind as an int, so the enumerators are converted once here.
constexpr int kYear = static_cast<int>(ReportKind::Year);
constexpr int kYearWithExpenses = static_cast<int>(ReportKind::YearWithExpenses);
constexpr int kDay = static_cast<int>(ReportKind::Day);

// A session whose index is built: two years of sales and one of an expense.
class ReportSelectionTest : public ::testing::Test {
protected:
    ReportSelectionTest() : session(scripted.platform, {"/nonexistent/program", "/nonexistent/mirror"})
    {
        const auto ledger = fixtures::ledgerWith(
            {{"苹果", 5.0F}, {"房租", -20.0F}}, {record(1, 2023, 1, 1), record(1, 2023, 1, 2), record(1, 2024, 1, 1), record(2, 2022, 1, 1)});
        session.Products = ledger.products;
        session.index = fixtures::builtIndex(ledger);
        session.view.ViewReady = true;
    }

    TableView& years() { return session.view.report(ReportFamily::Year); }

    fixtures::Scripted scripted;
    Session session;
};

TEST_F(ReportSelectionTest, SelectionShowsTheFamilysBarHeaderAndOrder)
{
    // TableView initialises as {sortColumn, descending, page}: column 1, descending, first page.
    years() = {1, 1, 0};
    const std::optional<ReportScreen> screen = runReportSelection(session, kYear);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->firstHeader, "交易日期");
    EXPECT_EQ(screen->family, ReportFamily::Year);
    EXPECT_EQ(session.view.ReportBar, ReportFamily::Year);
    // The markers follow the family chosen, not the last header clicked elsewhere.
    EXPECT_EQ(screen->order.sortColumn, 1);
    EXPECT_TRUE(screen->order.descending);
    // All three years fill the first page in descending order of column 1; the 2022 expense year
    // appears even in the plain year report.
    EXPECT_EQ(periodsOf(screen->rows), (Rows{"2023年", "2024年", "2022年"}));

    EXPECT_FALSE(runReportSelection(session, kYear)) << "the kind shown is not built again";
    EXPECT_EQ(runReportSelection(session, static_cast<int>(ReportKind::Product))->firstHeader, "商品名");
}

TEST_F(ReportSelectionTest, OtherVariantIsBuiltOnTheSamePageAndOrder)
{
    years() = {1, 1, 0};
    runReportSelection(session, kYear);
    // The expense variant shares the Year family's view, so it keeps the same period order; the
    // 2022 row now shows the negative price.
    const std::optional<ReportScreen> screen = runReportSelection(session, kYearWithExpenses);
    ASSERT_TRUE(screen);
    EXPECT_EQ(periodsOf(screen->rows), (Rows{"2023年", "2024年", "2022年"}));
    EXPECT_EQ(screen->rows[2].amountText(), "-20.00");
    // The expense variant is put on the work list at position 1.
    EXPECT_TRUE(session.view.workList.holds(ReportKind::YearWithExpenses, 1));
}

TEST_F(ReportSelectionTest, HeaderClicksFlipThenChangeTheColumnAndKeepThePage)
{
    runReportSelection(session, kYear);
    years().page = 0;
    struct Click {
        int header;
        TableView after;
        Rows periods;
    };
    // Clicks apply in turn to the state the one before left. A second click on the same header
    // flips the direction, and kOrderColumnHeader flips it while keeping column 1. A new header
    // starts ascending on its own column, and column 0 ascending lists the years in calendar
    // order.
    const Click clicks[] = {
        {1, {1, false, 0}, {"2022年", "2024年", "2023年"}},
        {1, {1, true, 0}, {"2023年", "2024年", "2022年"}},
        {kOrderColumnHeader, {1, false, 0}, {"2022年", "2024年", "2023年"}},
        {2, {2, false, 0}, {"2022年", "2024年", "2023年"}},
        {0, {0, false, 0}, {"2022年", "2023年", "2024年"}},
    };
    for (const Click& click : clicks) {
        const std::optional<ReportScreen> screen = clickReportHeader(session, click.header, kYear);
        ASSERT_TRUE(screen) << "header " << click.header;
        EXPECT_EQ(screen->order.sortColumn, click.after.sortColumn);
        EXPECT_EQ(screen->order.descending, click.after.descending);
        EXPECT_EQ(periodsOf(screen->rows), click.periods) << "header " << click.header;
        EXPECT_EQ(session.view.ShownReport, ReportKind::Year);
    }
}

TEST_F(ReportSelectionTest, HeaderClickChangesNothingOutsideTheReportOrBeforeTheIndexIsReady)
{
    runReportSelection(session, kYear);
    for (const int header : {3, 4})
        EXPECT_FALSE(clickReportHeader(session, header, kYear)) << "the catalogue panel's captions";
    session.view.ViewReady = false;
    EXPECT_FALSE(clickReportHeader(session, 1, kYear));
    // The refused clicks leave the Year view at its defaults: column 0, ascending.
    EXPECT_EQ(years().sortColumn, 0);
    EXPECT_FALSE(years().descending);
    EXPECT_EQ(session.view.ShownReport, ReportKind::Year);
}

TEST_F(ReportSelectionTest, PagingKeepsEveryBarsPageButShowsOnlyTheVisibleOne)
{
    runReportSelection(session, kYear);
    // A hidden family's page is still stored even though no screen is returned.
    EXPECT_FALSE(pageReport(session, ReportFamily::Day, 3, kYear)) << "a hidden bar shows nothing";
    EXPECT_EQ(session.view.report(ReportFamily::Day).page, 3);

    // All three year rows fit on page 0, so page 1 is a valid screen with no rows.
    const std::optional<ReportPage> empty = pageReport(session, ReportFamily::Year, 1, kYear);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(periodsOf(*empty).empty());
    EXPECT_EQ(periodsOf(*pageReport(session, ReportFamily::Year, 0, kYear)), (Rows{"2022年", "2023年", "2024年"}));

    // Before the index is ready the requested page is stored but no screen is built.
    session.view.ViewReady = false;
    EXPECT_FALSE(pageReport(session, ReportFamily::Year, 1, kYear));
    EXPECT_EQ(years().page, 1);
}

TEST_F(ReportSelectionTest, PagesFallBackToTheLastPageTheirReportOffers)
{
    runReportSelection(session, kDay);
    for (TableView& view : session.view.Reports)
        view.page = 5;
    // Page 5 lies past the end of every report here, so each view falls back to page 0, its last
    // page.
    keepReportPagesInRange(session);
    for (const TableView& view : session.view.Reports)
        EXPECT_EQ(view.page, 0);
}

} // namespace
} // namespace qinghe
