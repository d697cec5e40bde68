#pragma once

#include "storage/DateIndex.h"
#include "storage/DateIndexRecordList.h"
#include "storage/MainState.h"

#include <array>
#include <string>

namespace qinghe {

// What one row of the ledger list shows; every text is empty for a row past the end.
struct LedgerRow {
    std::string dateTime;     // "yyyy年mm月dd日 hh:mm"
    std::string name;         // shortened with "..." when long
    std::string nameToolTip;  // the full name of a shortened one
    std::string price;        // "0.00"
    std::string priceToolTip; // the price in capital numerals
    std::string productTag;   // the product number
    bool operator==(const LedgerRow&) const = default;
};

// A record as a row, with its product's name and price from the catalogue loaded at start-up.
LedgerRow ledgerRow(const MainState& state, const RecordItem& record);

// The 30 rows of page `page` of the list, read from the end when descending.
std::array<LedgerRow, kReportPageRows> ledgerPage(const RecordIndexList& list, const MainState& state, bool descending, int page);

// The last page of a list of `count` rows; an empty list still has page 0.
constexpr int lastPageOf(int count)
{
    return reportPageMaxFor(count - 1);
}

} // namespace qinghe
