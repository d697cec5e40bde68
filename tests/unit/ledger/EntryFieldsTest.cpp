/*
 * Checks the entry-form fields. The date and time boxes open with today's text. readEntryMoment
 * turns typed date and time strings into either an EntryMoment or a refusal message.
 * readEntryQuantity reads a count. Date reading is anchored on the fixed kToday, so month-day
 * forms take their year from it.
 */
#include "ledger/EntryFields.h"

#include "ledger/EntryTexts.h"
#include "storage/NumberTexts.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

// Fixed reference day. Dates typed without a year take 2025 from it, as the "12-13" and " 1/5 "
// rows show.
const DayNumber kToday = dayFromCivil(2025, 3, 8);

TEST(EntryFieldsTest, BoxesOpenWithTodayAndTheCurrentMinute)
{
    // The minute of the day is 9*60+5 = 545, which the time box shows as 09:05 with a leading
    // zero.
    const LocalDateTime now{kToday, 9 * 60 + 5};
    EXPECT_EQ(entryDateText(now), "2025年03月08日");
    EXPECT_EQ(entryTimeText(now), "09:05");
}

TEST(EntryFieldsTest, DatesAndTimesAreReadAsPeopleTypeThem)
{
    struct Case {
        const char* date;
        const char* time;
        const char* readDate;
        const char* readTime;
    };
    // Accepted date forms are 年月日 with or without leading zeros, dashes, slashes, eight digits,
    // and month-day alone. Times may drop the colon, use a full-width colon, or carry spaces.
    // "930" reads as 09:30.
    const Case cases[] = {
        {"2024年02月29日", "00:00", "2024年02月29日", "00:00"},
        {"1000年01月01日", "23:59", "1000年01月01日", "23:59"},
        {"9999年12月30日", "12:00", "9999年12月30日", "12:00"},
        {"2025年3月8日", "9:05", "2025年03月08日", "09:05"},
        {"2026-12-13", "0930", "2026年12月13日", "09:30"},
        {"2026/12/13", "930", "2026年12月13日", "09:30"},
        {"2026-1-5", "23：59", "2026年01月05日", "23:59"},
        {"20261213", " 09:30 ", "2026年12月13日", "09:30"},
        {"12-13", "00:00", "2025年12月13日", "00:00"},
        {" 1/5 ", "12:00", "2025年01月05日", "12:00"},
    };
    for (const Case& c : cases) {
        const auto read = readEntryMoment(c.date, c.time, kToday);
        // ASSERT stops at the first refused row, so the std::get calls below never meet the string
        // alternative.
        ASSERT_TRUE(std::holds_alternative<EntryMoment>(read)) << c.date << ' ' << c.time;
        EXPECT_EQ(chineseDateText(std::get<EntryMoment>(read).day), c.readDate) << c.date;
        EXPECT_EQ(MinutesToTime(std::get<EntryMoment>(read).minute), c.readTime) << c.time;
    }
}

TEST(EntryFieldsTest, UnreadableOrImpossibleEntriesAreRefusedByName)
{
    struct Case {
        const char* date;
        const char* time;
        std::string refusal;
    };
    // There are three kinds of refusal. Days outside the accepted range get kEntryDateOutOfRange.
    // Well-formed dates that name no real day, including months 00 and 13, are echoed in 年月日 form
    // followed by 不存在. Unreadable text gets kBadEntryDate or kBadEntryTime; two-digit years, dots
    // and the single-digit minute in "9:5" all count as unreadable.
    const Case cases[] = {
        {"9999年12月31日", "12:00", std::string(texts::kEntryDateOutOfRange)},
        {"0999年12月31日", "12:00", std::string(texts::kEntryDateOutOfRange)},
        {"2025年02月29日", "12:00", "2025年02月29日不存在"},
        {"2026-02-30", "12:00", "2026年02月30日不存在"},
        {"20261301", "12:00", "2026年13月01日不存在"},
        {"02-30", "12:00", "2025年02月30日不存在"},
        {"2026-00-10", "12:00", "2026年00月10日不存在"},
        {"", "12:00", std::string(texts::kBadEntryDate)},
        {"2025.03.08", "12:00", std::string(texts::kBadEntryDate)},
        {"1213", "12:00", std::string(texts::kBadEntryDate)},
        {"25-03-08", "12:00", std::string(texts::kBadEntryDate)},
        {"2025年03月08", "12:00", std::string(texts::kBadEntryDate)},
        {"2025年03月08日", "24:00", std::string(texts::kBadEntryTime)},
        {"2025年03月08日", "12:60", std::string(texts::kBadEntryTime)},
        {"2025年03月08日", "9:5", std::string(texts::kBadEntryTime)},
        {"2025年03月08日", "12345", std::string(texts::kBadEntryTime)},
        {"2025年03月08日", "", std::string(texts::kBadEntryTime)},
    };
    for (const Case& c : cases) {
        const auto read = readEntryMoment(c.date, c.time, kToday);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.date << ' ' << c.time;
        EXPECT_EQ(std::get<std::string>(read), c.refusal) << c.date << ' ' << c.time;
    }
}

TEST(EntryFieldsTest, QuantityIsAWholeNumberFromOneToNinetyNine)
{
    EXPECT_EQ(readEntryQuantity("1"), 1);
    EXPECT_EQ(readEntryQuantity(" 99 "), 99);
    EXPECT_EQ(readEntryQuantity("07"), 7);
    // Any input other than a whole number from 1 to 99 returns nullopt. That covers zero, 100, a
    // sign, a fraction, letters and empty text, and also "00", although "07" reads as 7.
    for (const char* refused : {"0", "100", "", "-1", "2.5", "abc", "00"})
        EXPECT_EQ(readEntryQuantity(refused), std::nullopt) << refused;
}

} // namespace
} // namespace qinghe
