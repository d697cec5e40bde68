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
// Reads the typed date ("yyyy年mm月dd日") and time ("hh:mm"); the message refusing them otherwise.
// The date 9999-12-31 marks deleted records and so cannot be recorded.
std::variant<EntryMoment, std::string> readEntryMoment(std::string_view dateText, std::string_view timeText);

} // namespace qinghe
