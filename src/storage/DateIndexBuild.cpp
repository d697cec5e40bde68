#include "storage/DateIndexBuild.h"

#include "storage/DateIndexCensus.h"
#include "storage/DateIndexProductOrder.h"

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
        if (yielded_ && (recordsDone % kClockStride != 0 || platform_.steadyMilliseconds() < nextYield_))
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

// Day sums are single precision: each further record's price is added as an amount and the sum
// goes back to single precision.
void countInDay(DayFigures& figures, float price, Currency amount)
{
    if (figures.count == 0) {
        figures = firstRecordOfDay(price);
        return;
    }
    figures.amount = (Currency::fromPrice(figures.amount) + amount).toFloat();
    ++figures.count;
    if (amount < Currency()) {
        figures.expenseAmount = (Currency::fromPrice(figures.expenseAmount) + amount).toFloat();
        ++figures.expenseCount;
    }
}

} // namespace

BuildOutcome buildDateIndex(const MainState& state, DateIndex& index, Platform& platform)
{
    index = DateIndex{};
    std::variant<LedgerCensus, std::string> taken = takeCensus(state.Records);
    if (std::string* refusal = std::get_if<std::string>(&taken))
        return {false, std::move(*refusal)};
    const LedgerCensus& census = std::get<LedgerCensus>(taken);

    std::array<Currency, kProductSlots> amounts{};
    for (std::size_t slot = 0; slot < kProductSlots; ++slot)
        amounts[slot] = Currency::fromPrice(state.Products[slot].price);
    std::vector<RecordItem> items;
    items.reserve(state.Records.size());
    std::vector<DayItem> days;
    days.reserve(census.days.size());
    for (const CensusDay& day : census.days)
        days.push_back({std::string(), day.day, DayFigures{}});
    EventPacer pacer(platform);

    for (std::size_t i = 0; i < state.Records.size(); ++i) {
        const RecordItem item = recordItemOf(state.Records[i]);
        const auto slot = static_cast<std::size_t>(item.product);
        const Currency amount = amounts[slot];
        if (amount < Currency())
            ++index.ExpenseRecordCount;
        items.push_back(item);

        const std::int32_t dayRow = census.dayRowOfRecord[i];
        const CensusDay& day = census.days[static_cast<std::size_t>(dayRow)];
        countRecord(openRow(index.YearRows, index.LastIndex[1], day.yearRow, &YearRow::YearValue, day.year), amount);
        countRecord(openRow(index.MonthRows, index.LastIndex[2], day.monthRow, &MonthRow::MonthValue, day.month),
                    amount);
        countRecord(openRow(index.ProductRows, index.LastIndex[4], census.productRow[slot], &ProductRow::ProductIndex,
                            item.product),
                    amount);
        countInDay(days[static_cast<std::size_t>(dayRow)].figures, state.Products[slot].price, amount);

        if (!pacer.afterRecord(i + 1)) {
            index = DateIndex{};
            return {false, std::nullopt};
        }
    }

    index.RecordLists = {RecordIndexList(), RecordIndexList(nameOrder(state.Products)),
                         RecordIndexList(priceOrder(state.Products))};
    index.RecordLists[0].assign(items);
    index.RecordLists[1].assign(items);
    index.RecordLists[2].assign(std::move(items));
    for (DayIndexList& list : index.DayLists)
        list.assign(days);
    index.LastIndex[3] = static_cast<std::int32_t>(days.size()) - 1;
    for (std::size_t k = 0; k < index.reportPageMax.size(); ++k)
        index.reportPageMax[k] = reportPageMaxFor(index.LastIndex[k + 1]);
    return {true, std::nullopt};
}

} // namespace qinghe
