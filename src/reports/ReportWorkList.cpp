#include "reports/ReportWorkList.h"

#include "reports/ReportRows.h"
#include "storage/NumberTexts.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace qinghe {

namespace {

using Before = bool (*)(const WorkListItem&, const WorkListItem&);

// Index: the order column. Keys are distinct and written with a fixed number of digits, so the key
// text orders as the key does.
constexpr std::array<Before, 3> kOrders{
    [](const WorkListItem& left, const WorkListItem& right) { return left.key < right.key; },
    // Amounts as the rows show them, as numbers: a loss below zero and a bigger loss lower.
    [](const WorkListItem& left, const WorkListItem& right) {
        return std::tuple(left.amount.cents(), left.key) < std::tuple(right.amount.cents(), right.key);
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
