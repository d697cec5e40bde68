#pragma once

#include "platform/Platform.h"
#include "storage/CalendarDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qinghe {

// The date and time boxes of the entry panel as they open: today and the current minute.
std::string entryDateText(const LocalDateTime& now);
std::string entryTimeText(const LocalDateTime& now);

struct EntryMoment {
    DayNumber day = 0;
    std::int16_t minute = 0;
};

// A date as people type it: "2025年03月08日" (also with one-digit month or day), 2025-03-08,
// 2025/03/08, 20250308, or 03-08 and 03/08 in the year of `today`. A typed date that names no
// calendar day is refused by name ("2025年02月30日不存在"), so the operator sees which day is wrong
// rather than a format that looks right.
std::variant<DayNumber, std::string> readTypedDate(std::string_view text, DayNumber today);

// Reads the typed date and time ("09:05", "9:05", "0905"); the message refusing them otherwise.
// The date 9999-12-31 marks deleted records and so cannot be recorded.
std::variant<EntryMoment, std::string> readEntryMoment(std::string_view dateText, std::string_view timeText,
                                                       DayNumber today);

// A typed text without the blanks before and after it.
std::string_view withoutOuterBlanks(std::string_view text);

// The most records one confirmation writes.
inline constexpr int kMaxEntryQuantity = 99;
// The quantity box: a whole number from 1 to 99, blanks around it ignored.
std::optional<int> readEntryQuantity(std::string_view text);

} // namespace qinghe
