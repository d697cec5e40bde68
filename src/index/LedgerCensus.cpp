#include "index/LedgerCensus.h"

#include "index/IndexLimits.h"
#include "storage/StartupTexts.h"

#include <optional>
#include <unordered_map>

namespace qinghe {

namespace {

// Numbers keys 0, 1, 2, ... as they are first met, up to a fixed count of rows.
class FirstAppearance {
public:
    explicit FirstAppearance(std::int32_t limit) : limit_(limit) {}

    // nullopt when a new key would need a row beyond the limit.
    std::optional<std::int32_t> rowOf(std::int32_t key)
    {
        const auto [entry, isNew] = rows_.try_emplace(key, static_cast<std::int32_t>(rows_.size()));
        if (isNew && entry->second >= limit_)
            return std::nullopt;
        return entry->second;
    }

private:
    std::int32_t limit_;
    std::unordered_map<std::int32_t, std::int32_t> rows_;
};

std::string refusal(IndexLimit limit)
{
    return capacityRefusal(limit, texts::kIndexCannotLoad);
}

} // namespace

std::variant<LedgerCensus, std::string> takeCensus(std::span<const LedgerRecord> records)
{
    if (records.size() > static_cast<std::size_t>(kRecordCapacity))
        return refusal(IndexLimit::Records);
    FirstAppearance dayRows(kDayCapacity);
    FirstAppearance yearRows(kYearRows);
    FirstAppearance monthRows(kMonthRows);
    FirstAppearance productRows(kProductRows);
    std::vector<std::int32_t> recordsOfDay;
    LedgerCensus census;
    census.dayRowOfRecord.reserve(records.size());
    for (const LedgerRecord& record : records) {
        if (!isSoundLiveRecord(record))
            return std::string(texts::kDataDamaged);
        const DayNumber day = static_cast<DayNumber>(record.date);
        const std::optional<std::int32_t> dayRow = dayRows.rowOf(day);
        if (!dayRow)
            return refusal(IndexLimit::Days);
        if (static_cast<std::size_t>(*dayRow) == census.days.size()) {
            const CivilDate date = civilFromDay(day);
            const std::int32_t month = date.year * 100 + static_cast<std::int32_t>(date.month);
            const std::optional<std::int32_t> yearRow = yearRows.rowOf(date.year);
            if (!yearRow)
                return refusal(IndexLimit::Years);
            const std::optional<std::int32_t> monthRow = monthRows.rowOf(month);
            if (!monthRow)
                return refusal(IndexLimit::Months);
            census.days.push_back({day, static_cast<std::int16_t>(date.year), *yearRow, month, *monthRow});
            recordsOfDay.push_back(0);
        }
        if (++recordsOfDay[static_cast<std::size_t>(*dayRow)] > kDayRecordLimit)
            return refusal(IndexLimit::RecordsOfOneDay);
        const std::optional<std::int32_t> productRow = productRows.rowOf(record.product);
        if (!productRow)
            return refusal(IndexLimit::Products);
        census.productRow[static_cast<std::size_t>(record.product)] = *productRow;
        census.dayRowOfRecord.push_back(*dayRow);
    }
    return census;
}

} // namespace qinghe
