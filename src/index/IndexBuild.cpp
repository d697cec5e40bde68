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
    bool afterRecord(std::size_t recordsDone) { return (yielded_ && recordsDone % kClockStride != 0) || afterStep(); }
    // After a step of the work that follows the records, each long enough to read the clock for.
    bool afterStep()
    {
        if (yielded_ && platform_.steadyMilliseconds() < nextYield_)
            return true;
        platform_.letEventsRun();
        yielded_ = true;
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

// The year and month rows summed day by day, and the product rows product by product: sums of
// money are exact, so this is the same as counting each record into its rows, with a few
// thousand additions instead of millions. The rows open in the order of first appearance because
// the census numbered days, years and months in that order.
void countSummaryRows(const LedgerCensus& census, const std::vector<RecordTally>& dayTallies,
                      const std::array<RecordTally, kProductSlots>& productTallies, DateIndex& index)
{
    for (std::size_t row = 0; row < census.days.size(); ++row) {
        const CensusDay& day = census.days[row];
        countRecords(index.Years.open(day.yearRow, &PeriodRow::period, day.year), dayTallies[row]);
        countRecords(index.Months.open(day.monthRow, &PeriodRow::period, day.month), dayTallies[row]);
    }
    std::array<std::int16_t, kProductSlots> productOfRow{};
    std::size_t productRows = 0;
    for (std::size_t slot = 0; slot < kProductSlots; ++slot)
        if (productTallies[slot].count > 0) {
            productOfRow[static_cast<std::size_t>(census.productRow[slot])] = static_cast<std::int16_t>(slot);
            ++productRows;
        }
    for (std::size_t row = 0; row < productRows; ++row) {
        const std::int16_t product = productOfRow[row];
        countRecords(index.ProductSums.open(static_cast<std::int32_t>(row), &ProductRow::product, product),
                     productTallies[static_cast<std::size_t>(product)]);
        index.ExpenseRecordCount += productTallies[static_cast<std::size_t>(product)].expenseCount;
    }
}

// The three record lists and the day lists in their orders; window events run between the steps.
bool sortLists(std::span<const LedgerRecord> records, const std::vector<DayItem>& days, const Catalogue& products,
               DateIndex& index, EventPacer& pacer)
{
    const BetweenSteps betweenSteps = [&pacer] { return pacer.afterStep(); };
    index.RecordLists = {RecordIndexList(), RecordIndexList(nameOrder(products)), RecordIndexList(priceOrder(products))};
    if (!index.RecordLists[0].assign(records, betweenSteps))
        return false;
    for (std::size_t list = 1; list < index.RecordLists.size(); ++list) {
        index.RecordLists[list].assignReordered(index.RecordLists[0]);
        if (!betweenSteps())
            return false;
    }
    index.Days.assign(days);
    return betweenSteps();
}

} // namespace

BuildOutcome buildDateIndex(std::span<const LedgerRecord> records, const Catalogue& products, DateIndex& index,
                           Platform& platform)
{
    index = DateIndex{};
    std::variant<LedgerCensus, std::string> taken = takeCensus(records);
    if (std::string* refusal = std::get_if<std::string>(&taken))
        return {false, std::move(*refusal)};
    const LedgerCensus& census = std::get<LedgerCensus>(taken);

    const ProductAmounts amounts = amountsOf(products);
    std::vector<DayItem> days;
    days.reserve(census.days.size());
    for (const CensusDay& day : census.days)
        days.push_back({day.day, DayFigures{}});
    std::vector<RecordTally> dayTallies(census.days.size());
    std::array<RecordTally, kProductSlots> productTallies{};
    EventPacer pacer(platform);

    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto slot = static_cast<std::size_t>(records[i].product);
        const Currency amount = amounts[slot];
        const auto dayRow = static_cast<std::size_t>(census.dayRowOfRecord[i]);
        dayTallies[dayRow].add(amount);
        productTallies[slot].add(amount);
        DayFigures& dayFigures = days[dayRow].figures;
        dayFigures = withRecord(dayFigures, amount);

        if (!pacer.afterRecord(i + 1)) {
            index = DateIndex{};
            return {false, std::nullopt};
        }
    }

    countSummaryRows(census, dayTallies, productTallies, index);
    if (!sortLists(records, days, products, index, pacer)) {
        index = DateIndex{};
        return {false, std::nullopt};
    }
    index.Years.PageMax = pageMaxOfLastIndex(index.Years.LastIndex);
    index.Months.PageMax = pageMaxOfLastIndex(index.Months.LastIndex);
    index.ProductSums.PageMax = pageMaxOfLastIndex(index.ProductSums.LastIndex);
    return {true, std::nullopt};
}

} // namespace qinghe
