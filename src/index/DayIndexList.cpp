#include "index/DayIndexList.h"

#include "storage/Currency.h"
#include "storage/NumberTexts.h"

#include <algorithm>
#include <tuple>

namespace qinghe {

namespace {

std::string amountText(float amount)
{
    return SignedAmountText(Currency::fromPrice(amount));
}

bool before(const DayItem& left, const DayItem& right)
{
    return std::tie(left.sortPrefix, left.day) < std::tie(right.sortPrefix, right.day);
}

} // namespace

DayFigures firstRecordOfDay(float price)
{
    const bool expense = Currency::fromPrice(price) < Currency();
    return {price, 1, expense ? price : 0.0F, expense ? 1 : 0};
}

std::string dayPayload(DayNumber day, const DayFigures& figures)
{
    return dayKeyText(day) + amountText(figures.amount) + zeroPadded(figures.count, 4)
        + amountText(figures.expenseAmount) + zeroPadded(figures.expenseCount, 4);
}

const DayItem* DayIndexList::at(std::size_t position) const
{
    return position < items_.size() ? &items_[position] : nullptr;
}

std::string DayIndexList::itemText(std::size_t position) const
{
    const DayItem* item = at(position);
    if (item == nullptr)
        return {};
    return item->sortPrefix + "|" + dayPayload(item->day, item->figures);
}

std::optional<std::size_t> DayIndexList::findDay(DayNumber day) const
{
    const auto found = std::find_if(items_.begin(), items_.end(), [day](const DayItem& item) { return item.day == day; });
    if (found == items_.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - items_.begin());
}

DayItem DayIndexList::makeItem(DayNumber day, const DayFigures& figures) const
{
    switch (order_) {
    case DayOrder::ByAmount:
        return {amountText(figures.amount), day, figures};
    case DayOrder::ByCount:
        return {zeroPadded(figures.count, 4), day, figures};
    case DayOrder::ByDay:
        break;
    }
    return {std::string(), day, figures};
}

void DayIndexList::assign(const std::vector<DayItem>& days)
{
    items_.clear();
    items_.reserve(days.size());
    for (const DayItem& item : days)
        items_.push_back(makeItem(item.day, item.figures));
    std::sort(items_.begin(), items_.end(), before);
}

void DayIndexList::insert(DayNumber day, const DayFigures& figures)
{
    DayItem item = makeItem(day, figures);
    const auto place = std::upper_bound(items_.begin(), items_.end(), item, before);
    items_.insert(place, std::move(item));
}

void DayIndexList::replaceFigures(std::size_t position, const DayFigures& figures)
{
    if (position < items_.size())
        items_[position].figures = figures;
}

void DayIndexList::removeAt(std::size_t position)
{
    if (position < items_.size())
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
}

} // namespace qinghe
