/*
 * Builds the whole index in one walk over the records. takeCensus first numbers the year, month,
 * day and product rows, or refuses the ledger. Each record is then counted into its rows and its
 * day's figures, and EventPacer lets window events run. Afterwards the record lists are sorted,
 * the day lists filled and the page ranges set. A refusal or an ended run leaves the index empty.
 */
#include "index/IndexBuild.h"

#include "index/LedgerCensus.h"
#include "index/ProductOrder.h"

#include <variant>

namespace qinghe {

namespace {

// Lets window events run after the first record and then about every kInterval milliseconds, so
// that the password dialog stays usable while a large ledger is indexed. The clock is read only
// every kClockStride records: reading it for each one would cost more than indexing the record.
class EventPacer {
public:
    explicit EventPacer(Platform& platform) : platform_(platform) {}

    // False once the run has ended.
    bool afterRecord(std::size_t recordsDone)
    {
        // The first call always yields. After that the clock is read only on every 64th record, so
        // records 65 to 127 return at once.
        if (yielded_ && (recordsDone % kClockStride != 0 || platform_.steadyMilliseconds() < nextYield_))
            return true;
        platform_.letEventsRun();
        yielded_ = true;
        // The deadline is taken after the events have run, so the time they took does not shorten
        // the next interval.
        nextYield_ = platform_.steadyMilliseconds() + kInterval;
        return !platform_.processEnded();
    }

private:
    static constexpr std::int64_t kInterval = 10;
    static constexpr std::size_t kClockStride = 64;

    Platform& platform_;
    bool yielded_ = false;
    std::int64_t nextYield_ = 0;
};

} // namespace

BuildOutcome buildDateIndex(std::span<const LedgerRecord> records, const Catalogue& products, DateIndex& index,
                           Platform& platform)
{
    // The index is cleared first so that a refusal leaves it empty.
    index = DateIndex{};
    std::variant<LedgerCensus, std::string> taken = takeCensus(records);
    if (std::string* refusal = std::get_if<std::string>(&taken))
        return {false, std::move(*refusal)};
    const LedgerCensus& census = std::get<LedgerCensus>(taken);

    // Each slot's amount is looked up once here, so each record costs only an array read.
    std::array<Currency, kProductSlots> amounts{};
    for (std::size_t slot = 0; slot < kProductSlots; ++slot)
        amounts[slot] = amountOf(products, static_cast<std::int16_t>(slot));
    std::vector<RecordItem> items;
    items.reserve(records.size());
    std::vector<DayItem> days;
    days.reserve(census.days.size());
    // The days are seeded in census row order, so a record's dayRow indexes its figures directly.
    for (const CensusDay& day : census.days)
        days.push_back({day.day, DayFigures{}});
    EventPacer pacer(platform);

    for (std::size_t i = 0; i < records.size(); ++i) {
        const RecordItem item = recordItemOf(records[i]);
        const auto slot = static_cast<std::size_t>(item.product);
        const Currency amount = amounts[slot];
        if (amount < Currency())
            ++index.ExpenseRecordCount;
        items.push_back(item);

        const std::int32_t dayRow = census.dayRowOfRecord[i];
        const CensusDay& day = census.days[static_cast<std::size_t>(dayRow)];
        countRecord(index.Years.open(day.yearRow, &PeriodRow::period, day.year), amount);
        countRecord(index.Months.open(day.monthRow, &PeriodRow::period, day.month), amount);
        countRecord(index.ProductSums.open(census.productRow[slot], &ProductRow::product, item.product), amount);
        DayFigures& dayFigures = days[static_cast<std::size_t>(dayRow)].figures;
        dayFigures = withRecord(dayFigures, amount);

        // Passing i + 1 makes the first call count one record done.
        if (!pacer.afterRecord(i + 1)) {
            index = DateIndex{};
            return {false, std::nullopt};
        }
    }

    // List 0 is sorted once by its packed keys. Lists 1 and 2 take its order and regroup it by
    // product rank with a counting pass, so no second full sort is needed.
    index.RecordLists = {RecordIndexList(), RecordIndexList(nameOrder(products)), RecordIndexList(priceOrder(products))};
    index.RecordLists[0].assign(std::move(items));
    index.RecordLists[1].assignReordered(index.RecordLists[0]);
    index.RecordLists[2].assignReordered(index.RecordLists[0]);
    index.Days.assign(days);
    // The page ranges are set once, after every row has been opened.
    index.Years.PageMax = pageMaxOfLastIndex(index.Years.LastIndex);
    index.Months.PageMax = pageMaxOfLastIndex(index.Months.LastIndex);
    index.ProductSums.PageMax = pageMaxOfLastIndex(index.ProductSums.LastIndex);
    return {true, std::nullopt};
}

} // namespace qinghe
