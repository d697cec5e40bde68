#pragma once

#include "reports/ReportKinds.h"
#include "storage/Currency.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qinghe {

// One summary row as the year, month and product reports list it.
struct WorkListItem {
    std::int32_t key = 0; // the year, the month as yyyymm, or the product number
    Currency amount;
    std::int32_t count = 0;
    bool operator==(const WorkListItem&) const = default;
};

// The count as the list writes it and the year, month and product rows show it: six digits with
// leading zeros (000012).
constexpr int kWorkListCountDigits = 6;
std::string workListCountText(std::int32_t count);

// workList, the work list of the year, month and product reports. An item reads as its sort
// prefix, "|", then the key with `keyDigits` digits, WideAmountText of the amount and the count
// as "000000". Items are ordered by the number their order column shows, the amount at the cent
// it is shown with; equal figures fall back on the key, so ties follow the period or the catalogue
// order.
class ReportWorkList {
public:
    // Replaces the items with those of one report, sorted by its order column.
    void fill(ReportKind report, int keyDigits, int sortColumn, std::vector<WorkListItem> items);
    // True when the list holds that report in that order. Paging reads it as it stands; any other
    // report needs a fill first.
    bool holds(ReportKind report, int sortColumn) const;

    std::size_t size() const { return items_.size(); }
    // nullptr outside the list.
    const WorkListItem* at(std::size_t position) const;
    // The item as prefix, "|", key, amount and count; "" outside the list.
    std::string itemText(std::size_t position) const;

private:
    std::optional<ReportKind> report_;
    int keyDigits_ = 0;
    int sortColumn_ = 0;
    std::vector<WorkListItem> items_;
};

} // namespace qinghe
