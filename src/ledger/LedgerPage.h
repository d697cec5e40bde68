#pragma once

#include "catalogue/Product.h"
#include "index/RecordIndexList.h"
#include "storage/PageRows.h"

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
LedgerRow ledgerRow(const Catalogue& products, const RecordItem& record);

// The 30 rows of page `page` of the list, read from the end when descending.
std::array<LedgerRow, kRowsPerPage> ledgerPage(const RecordIndexList& list, const Catalogue& products, bool descending, int page);

} // namespace qinghe
