#pragma once

#include "catalogue/Product.h"
#include "index/RecordIndexList.h"
#include "storage/PageRows.h"

#include <array>
#include <optional>
#include <string>

namespace qinghe {

// What one row of the ledger list shows; every text is empty for a row past the end.
struct LedgerRow {
    std::string dateTime;     // "yyyy年mm月dd日 hh:mm"
    std::string name;         // shortened with "..." when long
    std::string nameToolTip;  // the full name of a shortened one
    std::string price;        // "0.00"
    std::string priceToolTip; // the price in capital numerals
    std::optional<std::int16_t> product; // the product number; none for a row past the end
    bool operator==(const LedgerRow&) const = default;
};

// A record as a row, with its product's name and price from the catalogue loaded at start-up.
LedgerRow ledgerRow(const Catalogue& products, const RecordItem& record);

// The records of the 30 rows of page `page` of the list, read from the end when descending;
// nullopt for a row past the end.
using LedgerPageItems = std::array<std::optional<RecordItem>, kRowsPerPage>;
LedgerPageItems ledgerPageItems(const RecordIndexList& list, bool descending, int page);

// The rows that show those records, with the catalogue loaded at start-up.
std::array<LedgerRow, kRowsPerPage> ledgerRows(const LedgerPageItems& items, const Catalogue& products);

} // namespace qinghe
