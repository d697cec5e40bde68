/*
 * Tests the day-number calendar, where day 0 is 1899-12-30. Ledger dates run from 1000-01-01 to
 * 9999-12-30, and the next day, 9999-12-31, is kept as the deletion mark. Each case round-trips
 * through the civil date, the fixed Chinese date text, the eight-digit day key, and the year and
 * month values. isLedgerDate accepts only whole days inside the range.
 */
#include "storage/CalendarDate.h"

#include <gtest/gtest.h>

#include <limits>

namespace qinghe {
namespace {

TEST(CalendarDateTest, DayNumbersCountFromDecember30Of1899)
{
    struct Case {
        DayNumber day;
        int year;
        unsigned month;
        unsigned dayOfMonth;
        const char* chinese;
        const char* dayKey;
    };
    // Day 2 is 1900-01-01 because day 0 is 1899-12-30. Day 36586 falls just after the century leap
    // day of 2000, and day 45351 is a leap day itself. Day 2958465 still converts and prints, but
    // the last test refuses it as a ledger date.
    const Case cases[] = {
        {0, 1899, 12, 30, "1899年12月30日", "18991230"},
        {2, 1900, 1, 1, "1900年01月01日", "19000101"},
        {36586, 2000, 3, 1, "2000年03月01日", "20000301"},
        {45351, 2024, 2, 29, "2024年02月29日", "20240229"},
        {-328716, 1000, 1, 1, "1000年01月01日", "10000101"},
        {2958464, 9999, 12, 30, "9999年12月30日", "99991230"},
        {2958465, 9999, 12, 31, "9999年12月31日", "99991231"},
    };
    for (const Case& c : cases) {
        const CivilDate date = civilFromDay(c.day);
        EXPECT_EQ(date.year, c.year) << c.day;
        EXPECT_EQ(date.month, c.month) << c.day;
        EXPECT_EQ(date.day, c.dayOfMonth) << c.day;
        EXPECT_EQ(dayFromCivil(c.year, c.month, c.dayOfMonth), c.day) << c.chinese;
        EXPECT_EQ(chineseDateText(c.day), c.chinese) << c.day;
        EXPECT_EQ(parseChineseDate(c.chinese), std::optional<DayNumber>(c.day)) << c.chinese;
        EXPECT_EQ(dayKeyText(c.day), c.dayKey) << c.day;
        EXPECT_EQ(yearValue(c.day), c.year) << c.day;
        // monthValue is year × 100 + month: for 2024-02-29 that is 202402.
        EXPECT_EQ(monthValue(c.day), c.year * 100 + static_cast<int>(c.month)) << c.day;
    }
}

TEST(CalendarDateTest, EveryLedgerDayRoundTripsThroughItsChineseText)
{
    // Steps of 997 days sample the whole range; the last day is checked separately because the
    // steps need not land on it.
    for (DayNumber day = firstLedgerDay(); day <= lastLedgerDay(); day += 997) {
        const std::string text = chineseDateText(day);
        ASSERT_EQ(parseChineseDate(text), std::optional<DayNumber>(day)) << text;
    }
    EXPECT_EQ(parseChineseDate(chineseDateText(lastLedgerDay())), std::optional<DayNumber>(lastLedgerDay()));
}

TEST(CalendarDateTest, ChineseDateMustBeExactlyTheFixedPatternOfARealDay)
{
    // The pattern needs exactly four, two and two digits with the three signs, no surrounding
    // blanks, and a day that exists in that month.
    const char* const refused[] = {
        "2025年02月29日",   // not a leap year
        "2025年2月1日",     // digits missing
        "2025年02月01日 ",  // trailing blank
        "2025年02月01日x",  // trailing text
        "2025年02月01",     // day sign missing
        " 2025年02月01日",
        "2025年13月01日",
        "2025年00月10日",
        "2025年04月31日",
        "2025年04月00日",
        "2025-04-01",
        "20250401",
        "2025年04月0x日",
        "",
    };
    for (const char* text : refused)
        EXPECT_EQ(parseChineseDate(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(parseChineseDate("2024年02月29日"), std::optional<DayNumber>(45351));
}

TEST(CalendarDateTest, LedgerDateIsAWholeDayFromYear1000ToTheDayBeforeTheDeletionMark)
{
    EXPECT_EQ(firstLedgerDay(), -328716);
    EXPECT_EQ(lastLedgerDay(), 2958464);
    struct Case {
        double stored;
        bool accepted;
    };
    // Fractional days, NaN, infinities and huge values are refused along with days outside the
    // range.
    const Case cases[] = {
        {-328716.0, true},  // 1000-01-01
        {2958464.0, true},  // 9999-12-30
        {0.0, true},        // 1899-12-30
        {45658.0, true},
        {-328717.0, false}, // 999-12-31
        {2958465.0, false}, // the deletion mark
        {2958466.0, false},
        {45658.5, false},
        {0.5, false},
        {-0.5, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {1e300, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isLedgerDate(c.stored), c.accepted) << c.stored;
}

} // namespace
} // namespace qinghe
