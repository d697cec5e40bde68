#include "ledger/ShownRecord.h"

#include "ledger/DeletionTexts.h"
#include "storage/CalendarDate.h"
#include "storage/NumberTexts.h"

#include <charconv>

namespace qinghe {

std::string deletionQuestion(const LedgerRow& row)
{
    const std::string& name = row.nameToolTip.empty() ? row.name : row.nameToolTip;
    return std::string(texts::kAskDeleteRecord) + name + std::string(texts::kAskDeleteAmount) + row.price
        + std::string(texts::kAskDeleteYuan) + row.dateTime;
}

std::optional<RecordItem> recordOfRow(const LedgerRow& row)
{
    const std::string_view dateTime = row.dateTime;
    const std::size_t blank = dateTime.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::optional<DayNumber> day = parseChineseDate(dateTime.substr(0, blank));
    const std::optional<std::int16_t> minute = parseTimeOfDay(dateTime.substr(blank + 1));
    std::int16_t product = 0;
    const std::string_view tag = row.productTag;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), product);
    if (!day || !minute || error != std::errc() || end != tag.data() + tag.size())
        return std::nullopt;
    const RecordItem record{*day, *minute, product};
    if (!isSoundLiveRecord(ledgerRecordOf(record)))
        return std::nullopt;
    return record;
}

} // namespace qinghe
