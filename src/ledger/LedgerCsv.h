#pragma once

#include "catalogue/Product.h"
#include "index/RecordIndexList.h"

#include <string>

namespace qinghe {

// The whole ledger as a spreadsheet file: a header line, then every live record of the date list
// in its order (day, minute, product) with its date, time, product name in full and price, from
// the catalogue loaded at start-up as the ledger list shows them.
std::string ledgerCsv(const RecordIndexList& byDate, const Catalogue& products);

} // namespace qinghe
