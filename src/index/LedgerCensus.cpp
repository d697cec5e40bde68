#include "index/LedgerCensus.h"

#include "index/IndexLimits.h"
#include "storage/StartupTexts.h"

#include <bit>
#include <optional>
#include <vector>

namespace qinghe {

namespace {

// Numbers keys 0, 1, 2, ... as they are first met, up to a fixed count of rows. Every record is
// looked up, so the keys sit in one flat table at most half full, searched from the key's own
// place on, rather than in a node per key.
class FirstAppearance {
public:
    explicit FirstAppearance(std::int32_t limit)
        : limit_(limit), entries_(std::bit_ceil(2 * static_cast<std::uint32_t>(limit) + 1)),
          shift_(32 - std::countr_zero(static_cast<std::uint32_t>(entries_.size())))
    {
    }

    // nullopt when a new key would need a row beyond the limit.
    std::optional<std::int32_t> rowOf(std::int32_t key)
    {
        const std::size_t mask = entries_.size() - 1;
        // Fibonacci hashing: the top bits of the key times 2^32 / golden ratio.
        for (std::size_t place = (static_cast<std::uint32_t>(key) * 2654435769U) >> shift_;; place = (place + 1) & mask) {
            Entry& entry = entries_[place];
            if (entry.row >= 0 && entry.key == key)
                return entry.row;
            if (entry.row < 0) {
                if (rows_ == limit_)
                    return std::nullopt;
                entry = {key, rows_++};
                return entry.row;
            }
        }
    }

private:
    struct Entry {
        std::int32_t key = 0;
        std::int32_t row = -1;  // -1: empty
    };

    std::int32_t limit_;
    std::int32_t rows_ = 0;
    std::vector<Entry> entries_;
    int shift_;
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
    // Products are numbered by their slot already: their rows need no search.
    std::array<bool, kProductSlots> productMet{};
    std::int32_t productRows = 0;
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
        const auto product = static_cast<std::size_t>(record.product);
        if (!productMet[product]) {
            if (productRows == kProductRows)
                return refusal(IndexLimit::Products);
            productMet[product] = true;
            census.productRow[product] = productRows++;
        }
        census.dayRowOfRecord.push_back(*dayRow);
    }
    return census;
}

} // namespace qinghe
