#pragma once

#include "storage/CalendarDate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qinghe {

// One day's figures. The amounts are sums kept in single precision, so for large sums their cents
// can differ from the exact month and year sums.
struct DayFigures {
    float amount = 0.0F;
    std::int32_t count = 0;
    float expenseAmount = 0.0F;
    std::int32_t expenseCount = 0;
};

struct DayItem {
    // Made from the figures the day had when its item was made. Changing the figures in place
    // keeps it, and the item its position, until the next start-up builds the lists afresh.
    std::string sortPrefix;
    DayNumber day = 0;
    DayFigures figures;
};

// A day's figures after its first record: its sums start from the price itself.
DayFigures firstRecordOfDay(float price);

// The 44-character text after an item's "|": day key "yyyymmdd", SignedAmountText of the amount,
// count "0000", SignedAmountText of the expense amount, expense count "0000".
std::string dayPayload(DayNumber day, const DayFigures& figures);

enum class DayOrder {
    ByDay,     // empty prefix
    ByAmount,  // prefix SignedAmountText of the amount ("+" sorts before "-")
    ByCount,   // prefix the count as "0000"
};

// A sorted list of one item per day, ordered by the plain characters of its prefix, then by day.
class DayIndexList {
public:
    explicit DayIndexList(DayOrder order) : order_(order) {}

    std::size_t size() const { return items_.size(); }
    // nullptr outside the list. The pointer lasts until the list changes.
    const DayItem* at(std::size_t position) const;
    // The item as prefix, "|", payload; "" outside the list.
    std::string itemText(std::size_t position) const;
    // The position of the first item of `day`.
    std::optional<std::size_t> findDay(DayNumber day) const;

    // Replaces every item with the given days, each with the prefix this list makes from its
    // figures (whatever prefix it came with), and sorts them once.
    void assign(const std::vector<DayItem>& days);
    // Places a new day by binary search; its prefix is made from `figures`.
    void insert(DayNumber day, const DayFigures& figures);
    // New figures for the item at `position`; its prefix and position stay.
    void replaceFigures(std::size_t position, const DayFigures& figures);
    // Takes out the item at `position`; the others keep their order.
    void removeAt(std::size_t position);

private:
    DayItem makeItem(DayNumber day, const DayFigures& figures) const;

    DayOrder order_;
    std::vector<DayItem> items_;
};

} // namespace qinghe
