/*
 * Checks ReportWorkList, which holds the entries of one report as text items sorted by a chosen
 * column and remembers the kind and column it was filled for. fill takes the kind, the width of
 * the key, the column and the entries. itemText and at read items back by position, and holds
 * tells whether a request can reuse the list.
 */
#include "reports/ReportWorkList.h"

#include <gtest/gtest.h>

#include <vector>

namespace qinghe {
namespace {

Currency yuanCents(std::int64_t cents)
{
    // Amounts are held in ten-thousandths of a yuan, so one cent is 100.
    return Currency::fromTenThousandths(cents * 100);
}

std::vector<std::int32_t> keysInOrder(const ReportWorkList& list)
{
    std::vector<std::int32_t> keys;
    for (std::size_t i = 0; i < list.size(); ++i)
        keys.push_back(list.at(i)->key);
    return keys;
}

// Years met in this order, with amounts that cover both signs, equal amounts and equal counts.
std::vector<WorkListItem> years()
{
    return {
        {2024, yuanCents(1000), 3},
        {2021, yuanCents(-500), 1},
        {2023, yuanCents(0), 3},
        {2020, yuanCents(-1000), 2},
        {2022, yuanCents(1000), 1},
        {2019, Currency::fromTenThousandths(-40), 5}, // shows 0.00
    };
}

TEST(ReportWorkListTest, SortsByTheFiguresShownAsNumbers)
{
    struct Case {
        std::int16_t sortColumn;
        std::vector<std::int32_t> keys;
    };
    // By count, 2021 and 2022 have one record, 2020 has two, 2023 and 2024 have three, and 2019
    // has five; equal counts go by year.
    const Case cases[] = {
        {0, {2019, 2020, 2021, 2022, 2023, 2024}},
        // A loss below zero, a bigger loss lower; -0.004 shows 0.00 and ties with 0 by year.
        {1, {2020, 2021, 2019, 2023, 2022, 2024}},
        {2, {2021, 2022, 2020, 2023, 2024, 2019}},
    };
    for (const Case& c : cases) {
        ReportWorkList list;
        list.fill(ReportKind::YearWithExpenses, 4, c.sortColumn, years());
        EXPECT_EQ(keysInOrder(list), c.keys) << "order column " << c.sortColumn;
    }
}

TEST(ReportWorkListTest, ItemTextsArePrefixBarKeyAmountAndCount)
{
    struct Case {
        std::int16_t sortColumn;
        const char* first;
    };
    // The part before the bar repeats the figure of the sort column, which is the signed padded
    // amount for column 1 and the six-digit count for column 2; the key, amount and count follow
    // the bar.
    const Case cases[] = {
        {0, "|202305+00000000001234.50000012"},
        {1, "+00000000001234.50|202305+00000000001234.50000012"},
        {2, "000012|202305+00000000001234.50000012"},
    };
    for (const Case& c : cases) {
        ReportWorkList list;
        list.fill(ReportKind::Month, 6, c.sortColumn, {{202305, yuanCents(123450), 12}});
        EXPECT_EQ(list.itemText(0), c.first);
        // Reading past the last item gives an empty string.
        EXPECT_EQ(list.itemText(1), "");
    }
    ReportWorkList products;
    products.fill(ReportKind::Product, 3, 0, {{7, yuanCents(-8000), 2}});
    // A key of 7 with width three becomes 007, and a negative amount takes a minus sign.
    EXPECT_EQ(products.itemText(0), "|007-00000000000080.00000002");
}

TEST(ReportWorkListTest, HoldsOnlyTheReportAndOrderItWasFilledFor)
{
    ReportWorkList list;
    // An unfilled list holds nothing; once filled, a different kind or a different column is not
    // held.
    EXPECT_FALSE(list.holds(ReportKind::Year, 0));
    list.fill(ReportKind::Year, 4, 1, years());
    EXPECT_TRUE(list.holds(ReportKind::Year, 1));
    EXPECT_FALSE(list.holds(ReportKind::YearWithExpenses, 1));
    EXPECT_FALSE(list.holds(ReportKind::Year, 0));
}

} // namespace
} // namespace qinghe
