#include "ledger/EntryFields.h"

#include "ledger/EntryTexts.h"
#include "storage/NumberTexts.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

TEST(EntryFieldsTest, BoxesOpenWithTodayAndTheCurrentMinute)
{
    const LocalDateTime now{dayFromCivil(2025, 3, 8), 9 * 60 + 5};
    EXPECT_EQ(entryDateText(now), "2025年03月08日");
    EXPECT_EQ(entryTimeText(now), "09:05");
}

TEST(EntryFieldsTest, TypedDateAndTimeAreReadOrRefused)
{
    struct Case {
        const char* date;
        const char* time;
        std::string_view refusal; // empty: accepted
    };
    const Case cases[] = {
        {"2024年02月29日", "00:00", {}},
        {"1000年01月01日", "23:59", {}},
        {"9999年12月30日", "12:00", {}},
        {"9999年12月31日", "12:00", texts::kEntryDateOutOfRange},
        {"0999年12月31日", "12:00", texts::kEntryDateOutOfRange},
        {"2025年02月29日", "12:00", texts::kBadEntryDate},
        {"2025-03-08", "12:00", texts::kBadEntryDate},
        {"2025年3月8日", "12:00", texts::kBadEntryDate},
        {"", "12:00", texts::kBadEntryDate},
        {"2025年03月08日", "24:00", texts::kBadEntryTime},
        {"2025年03月08日", "12:60", texts::kBadEntryTime},
        {"2025年03月08日", "9:05", texts::kBadEntryTime},
        {"2025年03月08日", "", texts::kBadEntryTime},
    };
    for (const Case& c : cases) {
        const auto read = readEntryMoment(c.date, c.time);
        if (c.refusal.empty()) {
            ASSERT_TRUE(std::holds_alternative<EntryMoment>(read)) << c.date << ' ' << c.time;
            EXPECT_EQ(chineseDateText(std::get<EntryMoment>(read).day), c.date);
            EXPECT_EQ(MinutesToTime(std::get<EntryMoment>(read).minute), c.time);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.date << ' ' << c.time;
            EXPECT_EQ(std::get<std::string>(read), c.refusal) << c.date << ' ' << c.time;
        }
    }
}

} // namespace
} // namespace qinghe
