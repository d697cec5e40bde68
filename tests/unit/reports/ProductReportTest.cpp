/*
 * Checks the product report, which gives one row for each product that has records and is built
 * from the index's per-product sums and the ledger's product list. Rows are compared as "name
 * amount count" text. The page is also inspected for catalogue numbers, tool tips, blank rows and
 * the text held in the work list.
 */
#include "reports/ProductReport.h"

#include "IndexFixtures.h"
#include "ReportFixtures.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::builtIndex;
using fixtures::ledgerWith;
using fixtures::record;
using fixtures::rowsOf;
using Rows = std::vector<std::string>;

// Slots in an order their names do not follow; slot 4 has no record.
const auto kLedger = ledgerWith({{"香蕉", 2.5F}, {"房租", -40.0F}, {"苹果", 0.0F}, {"梨", 9.0F}},
                                {record(3, 2024, 1, 1), record(1, 2024, 1, 1), record(2, 2024, 1, 2), record(1, 2024, 1, 3),
                                 record(2, 2024, 2, 1), record(1, 2024, 2, 2)});

// Slot 1 makes 7.50 from three records, slot 2 makes -80.00 from two and slot 3 makes 0.00 from
// one, while slot 4 has no records and gives no row.
TEST(ProductReportTest, RowsPerProductWithRecordsInEachOrder)
{
    const DateIndex index = builtIndex(kLedger);
    struct Case {
        PageRequest request;
        Rows rows;
    };
    // With no request the rows follow the slot numbers, not the names.
    const Case cases[] = {
        {{}, {"香蕉 7.50 000003", "房租 -80.00 000002", "苹果 0.00 000001"}},
        // An expense product's total is below zero.
        {{1, false, 0}, {"房租 -80.00 000002", "苹果 0.00 000001", "香蕉 7.50 000003"}},
        {{1, true, 0}, {"香蕉 7.50 000003", "苹果 0.00 000001", "房租 -80.00 000002"}},
        {{2, false, 0}, {"苹果 0.00 000001", "房租 -80.00 000002", "香蕉 7.50 000003"}},
    };
    for (const Case& c : cases) {
        // A new work list for each case sorts every order from scratch.
        ReportWorkList workList;
        EXPECT_EQ(rowsOf(buildProductReport(index.ProductSums, kLedger.products, workList, c.request, true)), c.rows)
            << "order " << c.request.sortColumn << (c.request.descending ? " descending" : "");
    }
}

TEST(ProductReportTest, EachRowCarriesItsCatalogueNumberAndBlankRowsNone)
{
    const DateIndex index = builtIndex(kLedger);
    ReportWorkList workList;
    const ReportPage page = buildProductReport(index.ProductSums, kLedger.products, workList, {}, true);
    EXPECT_EQ(page[0].product, 1);
    EXPECT_EQ(page[1].product, 2);
    EXPECT_EQ(page[2].product, 3);
    // The fourth row is blank padding and carries no product number.
    EXPECT_EQ(page[3].product, std::nullopt);
    // The amount tool tip spells -80.00 out in Chinese numerals.
    EXPECT_EQ(page[1].amountToolTip(), "负八十");
    // Product keys are written three digits wide, so slot 2 becomes 002.
    EXPECT_EQ(workList.itemText(1), "|002-00000000000080.00000002");
}

TEST(ProductReportTest, LongNameIsShortenedAsInTheLedgerListWithTheFullNameAsToolTip)
{
    // A name of eight characters is cut to six plus an ellipsis and keeps its full form as the
    // tool tip; a name of seven stays whole with an empty tool tip.
    const auto ledger = ledgerWith({{"一二三四五六七八", 1.0F}, {"一二三四五六七", 1.0F}}, {record(1, 2024, 1, 1), record(2, 2024, 1, 1)});
    ReportWorkList workList;
    const ReportPage page = buildProductReport(builtIndex(ledger).ProductSums, ledger.products, workList, {}, true);
    EXPECT_EQ(page[0].period, "一二三四五六...");
    EXPECT_EQ(page[0].periodToolTip, "一二三四五六七八");
    EXPECT_EQ(page[1].period, "一二三四五六七");
    EXPECT_EQ(page[1].periodToolTip, "");
}

} // namespace
} // namespace qinghe
