/*
 * Keeps per-day figures (amount and count, plus the expense part of each) and a list of days
 * sorted by one chosen measure. counted applies one record arriving or leaving; withRecord,
 * withoutRecord and firstRecordOfDay are thin wrappers over it. DayIndexList keeps items_ sorted
 * by before, which compares the order's value and then the day. find, update and remove locate an
 * item through the figures it was placed under. Callers must therefore pass the old figures, and
 * items_ must stay sorted for the binary searches to work.
 */
#include "index/DayIndexList.h"

#include "storage/NumberTexts.h"

#include <algorithm>

namespace qinghe {

namespace {

// The figures after `records` (1 or -1) records priced `amount` come or go.
DayFigures counted(const DayFigures& figures, Currency amount, std::int32_t records)
{
    // A leaving record subtracts its amount and its count.
    const Currency change = records > 0 ? amount : -amount;
    DayFigures changed = figures;
    changed.amount += change;
    changed.count += records;
    // Whether a record is an expense depends on the sign of its price, not of the change; a price
    // of exactly 0 is never an expense.
    if (amount < Currency()) {
        changed.expenseAmount += change;
        changed.expenseCount += records;
    }
    return changed;
}

} // namespace

DayFigures firstRecordOfDay(Currency amount)
{
    return withRecord(DayFigures{}, amount);
}

DayFigures withRecord(const DayFigures& figures, Currency amount)
{
    return counted(figures, amount, 1);
}

DayFigures withoutRecord(const DayFigures& figures, Currency amount)
{
    return counted(figures, amount, -1);
}

std::string dayPayload(DayNumber day, const DayFigures& figures)
{
    // Layout: day key, signed amount, count in four digits, expense amount, expense count.
    return dayKeyText(day) + SignedAmountText(figures.amount) + zeroPadded(figures.count, 4)
        + SignedAmountText(figures.expenseAmount) + zeroPadded(figures.expenseCount, 4);
}

std::int64_t DayIndexList::sortValue(const DayFigures& figures) const
{
    switch (order_) {
    case DayOrder::ByAmount: return figures.amount.cents();
    case DayOrder::ByCount: return figures.count;
    // Income is the total less the expense part; records of +100 and -30 give 70 - (-30) = 100.
    case DayOrder::ByIncome: return (figures.amount - figures.expenseAmount).cents();
    case DayOrder::BySaleCount: return figures.count - figures.expenseCount;
    case DayOrder::ByDay: break;
    }
    // ByDay gives every item 0, so before orders by day alone.
    return 0;
}

bool DayIndexList::before(const DayItem& left, const DayItem& right) const
{
    const std::int64_t leftValue = sortValue(left.figures);
    const std::int64_t rightValue = sortValue(right.figures);
    return leftValue != rightValue ? leftValue < rightValue : left.day < right.day;
}

std::vector<DayItem>::iterator DayIndexList::place(const DayItem& item)
{
    // lower_bound returns the first place not before the item, so a new item goes ahead of any
    // that compare equal.
    return std::lower_bound(items_.begin(), items_.end(), item,
                            [this](const DayItem& left, const DayItem& right) { return before(left, right); });
}

const DayItem* DayIndexList::at(std::size_t position) const
{
    // A position past the end gives null, and itemText then returns an empty string.
    return position < items_.size() ? &items_[position] : nullptr;
}

std::string DayIndexList::itemText(std::size_t position) const
{
    const DayItem* item = at(position);
    if (item == nullptr)
        return {};
    const DayFigures& figures = item->figures;
    std::string prefix;
    switch (order_) {
    case DayOrder::ByAmount: prefix = SignedAmountText(figures.amount); break;
    case DayOrder::ByCount: prefix = zeroPadded(figures.count, 4); break;
    case DayOrder::ByIncome: prefix = SignedAmountText(figures.amount - figures.expenseAmount); break;
    case DayOrder::BySaleCount: prefix = zeroPadded(figures.count - figures.expenseCount, 4); break;
    case DayOrder::ByDay: break;
    }
    // Under ByDay the prefix is empty, so the text starts with "|".
    return prefix + "|" + dayPayload(item->day, figures);
}

std::optional<std::size_t> DayIndexList::find(DayNumber day, const DayFigures& figures) const
{
    const DayItem wanted{day, figures};
    const auto found = std::lower_bound(items_.begin(), items_.end(), wanted,
                                        [this](const DayItem& left, const DayItem& right) { return before(left, right); });
    // The search runs on the given figures; if they differ from those the item was placed under,
    // the search lands elsewhere and the day check fails.
    if (found == items_.end() || found->day != day)
        return std::nullopt;
    return static_cast<std::size_t>(found - items_.begin());
}

void DayIndexList::assign(const std::vector<DayItem>& days)
{
    items_ = days;
    // Sorting uses the current order_, and the incoming days may arrive in any order.
    std::sort(items_.begin(), items_.end(), [this](const DayItem& left, const DayItem& right) { return before(left, right); });
}

void DayIndexList::insert(const DayItem& item)
{
    // The vector insert shifts every later item by one.
    items_.insert(place(item), item);
}

void DayIndexList::update(const DayFigures& previous, const DayItem& item)
{
    // An item not found under the previous figures is left as it is, without any report.
    const std::optional<std::size_t> found = find(item.day, previous);
    if (!found)
        return;
    // The items between the old place and the new one shift by one; the rest stay put.
    const auto from = items_.begin() + static_cast<std::ptrdiff_t>(*found);
    // place runs while the old item still sits at from. With values A1, B2, C3 and A becoming 2.5,
    // from is 0 and to is 2: B moves to 0 and the new item goes to 1.
    const auto to = place(item);
    if (to > from) {
        std::move(from + 1, to, from);
        *(to - 1) = item;
    } else {
        // When to equals from, the range is empty and the item is simply overwritten in place.
        std::move_backward(to, from, from + 1);
        *to = item;
    }
}

void DayIndexList::remove(DayNumber day, const DayFigures& figures)
{
    // A day not found under these figures leaves the list unchanged.
    if (const std::optional<std::size_t> found = find(day, figures))
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(*found));
}

} // namespace qinghe
