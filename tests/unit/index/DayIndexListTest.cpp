/*
 * Checks DayIndexList, which keeps one item per day in a chosen order, and DayTable, which holds
 * one list per order and tracks the last row index and the page range. Each item's text is an
 * order-specific sort prefix, a bar and the day payload, and the expected texts fix that layout.
 * Lists built by assign and by repeated insert must agree. update and remove need the figures the
 * item currently holds.
 */
#include "index/DayIndexList.h"
#include "index/DayTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qinghe {
namespace {

const DayNumber kMarch1 = dayFromCivil(2024, 3, 1);
const DayNumber kMarch2 = dayFromCivil(2024, 3, 2);
const DayNumber kMarch3 = dayFromCivil(2024, 3, 3);

// Rounds to the nearest Currency unit, so a value such as 4.996 is held exactly.
Currency yuan(double value)
{
    return Currency::fromTenThousandths(std::llround(value * Currency::kScale));
}

// Amount and count cover all of the day's records, followed by the expense part of each. Income
// and sale count come from taking the expenses out.
DayFigures figures(double amount, std::int32_t count, double expenseAmount = 0, std::int32_t expenseCount = 0)
{
    return {yuan(amount), count, yuan(expenseAmount), expenseCount};
}

std::vector<DayNumber> daysOf(const DayIndexList& list)
{
    std::vector<DayNumber> days;
    for (std::size_t i = 0; i < list.size(); ++i)
        days.push_back(list.at(i)->day);
    return days;
}

TEST(DateIndexDayListTest, PayloadLayout)
{
    // The payload is yyyymmdd, then the signed amount with ten integer digits and two decimals, a
    // four-digit count, and the same two fields for expenses: 8 + 18 + 18 = 44 characters.
    const std::string payload = dayPayload(kMarch1, figures(-7.5, 12, -20, 1));
    EXPECT_EQ(payload, "20240301-0000000007.500012-0000000020.000001");
    EXPECT_EQ(payload.size(), 44U);
    EXPECT_EQ(dayPayload(kMarch1, figures(0, 1)), "20240301+0000000000.000001+0000000000.000000");
}

TEST(DateIndexDayListTest, EachOrderIsByItsFigureAsANumberThenByDay)
{
    // March 1: income 12.50 from three sales. March 2: a loss of 5.00. March 3: ten records, net
    // 0.00 after an expense of 8.00.
    const std::vector<DayItem> days = {{kMarch1, figures(12.5, 3)}, {kMarch2, figures(-5, 1, -5, 1)},
                                       {kMarch3, figures(0, 10, -8, 1)}};
    struct Case {
        DayOrder order;
        std::vector<std::string> prefixes;
        std::vector<DayNumber> days;
    };
    // Each prefix is the field its order sorts on. For March 3 the income is 0 - (-8) = 8.00 and
    // the sale count is 10 - 1 = 9.
    const Case cases[] = {
        {DayOrder::ByDay, {"", "", ""}, {kMarch1, kMarch2, kMarch3}},
        {DayOrder::ByAmount, {"-0000000005.00", "+0000000000.00", "+0000000012.50"}, {kMarch2, kMarch3, kMarch1}},
        {DayOrder::ByCount, {"0001", "0003", "0010"}, {kMarch2, kMarch1, kMarch3}},
        // Without expenses: March 2 shows 0.00 and one record less, March 3 shows 8.00 from nine.
        {DayOrder::ByIncome, {"+0000000000.00", "+0000000008.00", "+0000000012.50"}, {kMarch2, kMarch3, kMarch1}},
        {DayOrder::BySaleCount, {"0000", "0003", "0009"}, {kMarch2, kMarch1, kMarch3}},
    };
    for (const Case& c : cases) {
        DayIndexList assigned(c.order);
        assigned.assign(days);
        DayIndexList inserted(c.order);
        // Inserting in reverse day order checks that insert places each item by its figures rather
        // than appending it.
        for (auto day = days.rbegin(); day != days.rend(); ++day)
            inserted.insert(*day);
        for (const DayIndexList* list : {&assigned, &inserted}) {
            ASSERT_EQ(daysOf(*list), c.days) << static_cast<int>(c.order);
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_EQ(list->itemText(i), c.prefixes[i] + "|" + dayPayload(c.days[i], list->at(i)->figures));
        }
    }
}

TEST(DateIndexDayListTest, LossesOrderBelowZeroTheBiggerLower)
{
    DayIndexList list(DayOrder::ByAmount);
    // As text, the -10.00 prefix would sort after -5.00; compared as numbers it comes first.
    list.assign({{kMarch1, figures(-10, 1, -10, 1)}, {kMarch2, figures(-5, 1, -5, 1)}, {kMarch3, figures(2, 1)}});
    EXPECT_EQ(daysOf(list), (std::vector<DayNumber>{kMarch1, kMarch2, kMarch3}));
}

TEST(DateIndexDayListTest, EqualFiguresFollowTheDay)
{
    // 5.004 and 4.996 both show 5.00: they tie, and the earlier day comes first.
    DayIndexList list(DayOrder::ByAmount);
    list.assign({{kMarch3, figures(4.996, 1)}, {kMarch2, figures(5.004, 1)}, {kMarch1, figures(5, 1)}});
    EXPECT_EQ(daysOf(list), (std::vector<DayNumber>{kMarch1, kMarch2, kMarch3}));
}

TEST(DateIndexDayListTest, NewFiguresMoveTheItemToTheirPlace)
{
    DayIndexList list(DayOrder::ByCount);
    list.assign({{kMarch1, figures(1, 1)}, {kMarch2, figures(2, 2)}, {kMarch3, figures(3, 3)}});
    // update finds the item by its old figures, then puts it where the new figures belong.
    list.update(figures(1, 1), {kMarch1, figures(9, 5, -1, 1)});
    EXPECT_EQ(daysOf(list), (std::vector<DayNumber>{kMarch2, kMarch3, kMarch1}));
    EXPECT_EQ(list.itemText(2), "0005|20240301+0000000009.000005-0000000001.000001");
    list.update(figures(9, 5, -1, 1), {kMarch1, figures(2, 2)});
    EXPECT_EQ(daysOf(list), (std::vector<DayNumber>{kMarch1, kMarch2, kMarch3}));
    // Figures that do not change leave the order as it is.
    list.update(figures(3, 3), {kMarch3, figures(3, 3)});
    EXPECT_EQ(daysOf(list), (std::vector<DayNumber>{kMarch1, kMarch2, kMarch3}));
    list.remove(kMarch2, figures(2, 2));
    EXPECT_EQ(daysOf(list), (std::vector<DayNumber>{kMarch1, kMarch3}));
    EXPECT_EQ(list.find(kMarch2, figures(2, 2)), std::nullopt);
}

TEST(DateIndexDayListTest, ReadingOutsideTheListGivesNothing)
{
    DayIndexList list(DayOrder::ByAmount);
    EXPECT_EQ(list.at(0), nullptr);
    EXPECT_EQ(list.itemText(0), "");
}

TEST(DateIndexDayTableTest, TheDayReportReadsTheOrderOfItsVariant)
{
    DayTable days;
    // orderedBy takes a column and whether expenses count. Column 1 gives the amount or income
    // order, column 2 the count or sale count, and column 0 the day. In column 2 without expenses
    // each day has one sale, so they tie and keep day order.
    days.assign({{kMarch1, figures(2, 1)}, {kMarch2, figures(-2, 2, -10, 1)}});
    // With expenses March 2 is a loss of 2.00; without, it shows 8.00 and stands above 2.00.
    EXPECT_EQ(daysOf(days.orderedBy(1, true)), (std::vector<DayNumber>{kMarch2, kMarch1}));
    EXPECT_EQ(daysOf(days.orderedBy(1, false)), (std::vector<DayNumber>{kMarch1, kMarch2}));
    EXPECT_EQ(daysOf(days.orderedBy(2, true)), (std::vector<DayNumber>{kMarch1, kMarch2}));
    EXPECT_EQ(daysOf(days.orderedBy(2, false)), (std::vector<DayNumber>{kMarch1, kMarch2}));
    EXPECT_EQ(daysOf(days.orderedBy(0, false)), (std::vector<DayNumber>{kMarch1, kMarch2}));
}

TEST(DateIndexDayTableTest, PageRangeIsWhatTheDaysNeed)
{
    DayTable days;
    const DayNumber first = dayFromCivil(2024, 1, 1);
    for (DayNumber day = first; day < first + 29; ++day)
        days.addRecord(day, yuan(1));
    // Pages hold thirty days: PageMax is LastIndex / 30, with LastIndex counting from zero, so
    // index 30 gives page 1.
    EXPECT_EQ(days.PageMax, 0);
    // The thirtieth day still fits the first page; the thirty-first needs a second.
    days.addRecord(first + 29, yuan(1));
    EXPECT_EQ(days.LastIndex, 29);
    EXPECT_EQ(days.PageMax, 0);
    days.addRecord(first + 30, yuan(1));
    EXPECT_EQ(days.PageMax, 1);
    // Removing the first day's only record drops that day, which brings LastIndex back to 29 and
    // PageMax to 0.
    days.removeRecord(first, yuan(1));
    EXPECT_EQ(days.LastIndex, 29);
    EXPECT_EQ(days.PageMax, 0);
}

} // namespace
} // namespace qinghe
