#pragma once

#include "catalogue/Barcode.h"
#include "catalogue/Product.h"
#include "index/RecordIndexList.h"

#include <string>

namespace qinghe {

// The whole ledger as a spreadsheet file: a header line, then every live record of the date list
// in its order (day, minute, product) with its date, time, product name in full and price, from
// the catalogue loaded at start-up as the ledger list shows them, and the product's barcode as it
// stands now (an empty cell for a product without one).
std::string ledgerCsv(const RecordIndexList& byDate, const Catalogue& products, const Barcodes& barcodes);

} // namespace qinghe
