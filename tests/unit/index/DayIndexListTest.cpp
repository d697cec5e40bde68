#include "index/DayIndexList.h"

#include <gtest/gtest.h>

#include <vector>

namespace qinghe {
namespace {

const DayNumber kMarch1 = dayFromCivil(2024, 3, 1);
const DayNumber kMarch2 = dayFromCivil(2024, 3, 2);
const DayNumber kMarch3 = dayFromCivil(2024, 3, 3);

TEST(DateIndexDayListTest, PayloadLayout)
{
    const std::string payload = dayPayload(kMarch1, {-7.5F, 12, -20.0F, 1});
    EXPECT_EQ(payload, "20240301-0000000007.500012-0000000020.000001");
    EXPECT_EQ(payload.size(), 44U);
    EXPECT_EQ(dayPayload(kMarch1, {0.0F, 1, 0.0F, 0}), "20240301+0000000000.000001+0000000000.000000");
}

TEST(DateIndexDayListTest, EachOrderWritesItsPrefixAndSortsByItsCharacters)
{
    const std::vector<DayItem> days = {{"", kMarch1, {12.5F, 3, 0.0F, 0}}, {"", kMarch2, {-5.0F, 1, -5.0F, 1}},
                                       {"", kMarch3, {0.0F, 10, 0.0F, 0}}};
    struct Case {
        DayOrder order;
        std::vector<std::string> prefixes;
        std::vector<DayNumber> days;
    };
    // "+" sorts before "-": every sum of zero or more comes before every negative one.
    const Case cases[] = {
        {DayOrder::ByDay, {"", "", ""}, {kMarch1, kMarch2, kMarch3}},
        {DayOrder::ByAmount, {"+0000000000.00", "+0000000012.50", "-0000000005.00"}, {kMarch3, kMarch1, kMarch2}},
        {DayOrder::ByCount, {"0001", "0003", "0010"}, {kMarch2, kMarch1, kMarch3}},
    };
    for (const Case& c : cases) {
        DayIndexList assigned(c.order);
        assigned.assign(days);
        DayIndexList inserted(c.order);
        for (const DayItem& day : days)
            inserted.insert(day.day, day.figures);
        for (const DayIndexList* list : {&assigned, &inserted}) {
            ASSERT_EQ(list->size(), 3U);
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(list->at(i)->sortPrefix, c.prefixes[i]) << i;
                EXPECT_EQ(list->at(i)->day, c.days[i]) << i;
                EXPECT_EQ(list->itemText(i), c.prefixes[i] + "|" + dayPayload(c.days[i], list->at(i)->figures));
            }
        }
    }
}

TEST(DateIndexDayListTest, NewFiguresKeepPrefixAndPosition)
{
    DayIndexList list(DayOrder::ByCount);
    list.insert(kMarch1, {1.0F, 1, 0.0F, 0});
    list.insert(kMarch2, {2.0F, 2, 0.0F, 0});
    const std::optional<std::size_t> march1 = list.findDay(kMarch1);
    ASSERT_EQ(march1, 0U);
    list.replaceFigures(*march1, {9.0F, 5, -1.0F, 1});
    EXPECT_EQ(list.itemText(0), "0001|20240301+0000000009.000005-0000000001.000001");
    EXPECT_EQ(list.findDay(kMarch2), 1U);
    EXPECT_EQ(list.findDay(kMarch3), std::nullopt);
}

TEST(DateIndexDayListTest, RemovingAnItemKeepsTheOthersInTheirOrder)
{
    DayIndexList list(DayOrder::ByAmount);
    list.insert(kMarch1, {3.0F, 1, 0.0F, 0});
    list.insert(kMarch2, {2.0F, 1, 0.0F, 0});
    list.insert(kMarch3, {1.0F, 1, 0.0F, 0});
    list.replaceFigures(2, {0.5F, 1, 0.0F, 0});
    list.removeAt(1);
    list.removeAt(7);
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list.itemText(0), "+0000000001.00|20240303+0000000001.000001+0000000000.000000");
    EXPECT_EQ(list.itemText(1), "+0000000003.00|20240301+0000000000.500001+0000000000.000000");
    EXPECT_EQ(list.findDay(kMarch2), std::nullopt);
}

TEST(DateIndexDayListTest, ReadingOutsideTheListGivesNothing)
{
    DayIndexList list(DayOrder::ByAmount);
    EXPECT_EQ(list.at(0), nullptr);
    EXPECT_EQ(list.itemText(0), "");
}

} // namespace
} // namespace qinghe
