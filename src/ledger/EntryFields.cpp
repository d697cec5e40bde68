#include "ledger/EntryFields.h"

#include "ledger/EntryTexts.h"
#include "storage/NumberTexts.h"
#include "storage/RecordCodecs.h"

namespace qinghe {

std::string entryDateText(const LocalDateTime& now)
{
    return chineseDateText(now.day);
}

std::string entryTimeText(const LocalDateTime& now)
{
    return MinutesToTime(now.minute);
}

std::variant<EntryMoment, std::string> readEntryMoment(std::string_view dateText, std::string_view timeText)
{
    const std::optional<DayNumber> day = parseChineseDate(dateText);
    if (!day)
        return std::string(texts::kBadEntryDate);
    if (*day < firstLedgerDay() || *day > lastLedgerDay())
        return std::string(texts::kEntryDateOutOfRange);
    const std::optional<std::int16_t> minute = parseTimeOfDay(timeText);
    if (!minute)
        return std::string(texts::kBadEntryTime);
    return EntryMoment{*day, *minute};
}

} // namespace qinghe
