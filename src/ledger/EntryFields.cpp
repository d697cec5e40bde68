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

std::optional<std::int16_t> productOfChooserItem(std::string_view item)
{
    if (item.size() < 3)
        return std::nullopt;
    int product = 0;
    for (const char c : item.substr(item.size() - 3)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        product = product * 10 + (c - '0');
    }
    if (product < 1 || product > kCatalogueSlots)
        return std::nullopt;
    return static_cast<std::int16_t>(product);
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
