#include "reports/ReportWorkList.h"

#include "reports/ReportRows.h"
#include "storage/NumberTexts.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace qinghe {

namespace {

// The order of WideAmountText: "+" (zero or more) before "-", then the digits of the magnitude
// as the text rounds them. An amount just below zero that rounds to 0.00 keeps its "-".
std::tuple<bool, std::int64_t> amountTextOrder(Currency amount)
{
    const std::int64_t cents = amount.cents();
    return {amount < Currency(), cents < 0 ? -cents : cents};
}

using Before = bool (*)(const WorkListItem&, const WorkListItem&);

// Index: the order column. Keys are distinct and written with a fixed number of digits, so the key
// text orders as the key does.
constexpr std::array<Before, 3> kOrders{
    [](const WorkListItem& left, const WorkListItem& right) { return left.key < right.key; },
    [](const WorkListItem& left, const WorkListItem& right) {
        return std::tuple_cat(amountTextOrder(left.amount), std::tie(left.key))
            < std::tuple_cat(amountTextOrder(right.amount), std::tie(right.key));
    },
    [](const WorkListItem& left, const WorkListItem& right) {
        return std::tie(left.count, left.key) < std::tie(right.count, right.key);
    },
};

} // namespace

std::string workListCountText(std::int32_t count)
{
    return zeroPadded(count, kWorkListCountDigits);
}

void ReportWorkList::fill(ReportKind report, int keyDigits, int sortColumn, std::vector<WorkListItem> items)
{
    const std::size_t column = sortColumnOf({sortColumn});
    std::sort(items.begin(), items.end(), kOrders[column]);
    report_ = report;
    keyDigits_ = keyDigits;
    sortColumn_ = sortColumn;
    items_ = std::move(items);
}

bool ReportWorkList::holds(ReportKind report, int sortColumn) const
{
    return report_ == report && sortColumn_ == sortColumn;
}

const WorkListItem* ReportWorkList::at(std::size_t position) const
{
    return position < items_.size() ? &items_[position] : nullptr;
}

std::string ReportWorkList::itemText(std::size_t position) const
{
    const WorkListItem* item = at(position);
    if (item == nullptr)
        return {};
    const std::string amount = WideAmountText(item->amount);
    const std::string count = workListCountText(item->count);
    const std::string prefix = sortColumn_ == 1 ? amount : sortColumn_ == 2 ? count : std::string();
    return prefix + "|" + zeroPadded(item->key, keyDigits_) + amount + count;
}

} // namespace qinghe
