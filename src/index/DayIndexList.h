#pragma once

#include "storage/CalendarDate.h"
#include "storage/Currency.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qinghe {

// One day's figures, exact money sums as the month and year sums are kept.
struct DayFigures {
    Currency amount;
    std::int32_t count = 0;
    Currency expenseAmount;
    std::int32_t expenseCount = 0;
};

struct DayItem {
    DayNumber day = 0;
    DayFigures figures;
};

// A day's figures after its first record, and after one more or one fewer record priced `amount`.
DayFigures firstRecordOfDay(Currency amount);
DayFigures withRecord(const DayFigures& figures, Currency amount);
DayFigures withoutRecord(const DayFigures& figures, Currency amount);

// The 44-character text after an item's "|": day key "yyyymmdd", SignedAmountText of the amount,
// count "0000", SignedAmountText of the expense amount, expense count "0000".
std::string dayPayload(DayNumber day, const DayFigures& figures);

enum class DayOrder {
    ByDay,       // empty prefix
    ByAmount,    // prefix SignedAmountText of the amount
    ByCount,     // prefix the count as "0000"
    ByIncome,    // the amount without expenses, as the day report without expenses shows it
    BySaleCount, // the count without expenses, likewise
};

// A sorted list of one item per day, ordered as numbers by the figure its order names, as the
// report shows it (amounts at the cent), then by day. A day whose figures change moves to the
// place they give it, so the list is in order at every moment.
class DayIndexList {
public:
    explicit DayIndexList(DayOrder order) : order_(order) {}

    std::size_t size() const { return items_.size(); }
    // nullptr outside the list. The pointer lasts until the list changes.
    const DayItem* at(std::size_t position) const;
    // The item as prefix, "|", payload; "" outside the list.
    std::string itemText(std::size_t position) const;
    // The position of `day`'s item, found by binary search over its current figures.
    std::optional<std::size_t> find(DayNumber day, const DayFigures& figures) const;

    // Replaces every item with the given days and sorts them once.
    void assign(const std::vector<DayItem>& days);
    void insert(const DayItem& item);
    // `item.day` had `previous`; it takes `item.figures` and moves to their place.
    void update(const DayFigures& previous, const DayItem& item);
    // Takes out `day`'s item, whose figures are `figures`; the others keep their order.
    void remove(DayNumber day, const DayFigures& figures);

private:
    std::int64_t sortValue(const DayFigures& figures) const;
    bool before(const DayItem& left, const DayItem& right) const;
    std::vector<DayItem>::iterator place(const DayItem& item);

    DayOrder order_;
    std::vector<DayItem> items_;
};

} // namespace qinghe
