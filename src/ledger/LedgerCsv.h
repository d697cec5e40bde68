#pragma once

#include "catalogue/Barcode.h"
#include "catalogue/Product.h"
#include "index/RecordIndexList.h"

#include <array>
#include <cstddef>
#include <string>

namespace qinghe {

// The whole ledger as a spreadsheet file: a header line, then every live record of the date list
// in its order (day, minute, product) with its date, time, product name in full and price, from
// the catalogue loaded at start-up as the ledger list shows them, and the product's barcode as it
// stands now (an empty cell for a product without one).
//
// Made a part at a time, so that a large ledger is written while the window stays usable and is
// never held in memory whole.
class LedgerCsv {
public:
    LedgerCsv(const RecordIndexList& byDate, const Catalogue& products, const Barcodes& barcodes);

    std::size_t recordCount() const { return byDate_.size(); }
    // The start of the file: the byte-order mark and the header line.
    std::string head() const;
    // The lines of the records at positions from .. to - 1 of the date list, added to `out`.
    void appendLines(std::size_t from, std::size_t to, std::string& out) const;

private:
    const RecordIndexList& byDate_;
    // Name, price and barcode cells of each product, made once for all its records.
    std::array<std::string, kProductSlots> nameCells_;
    std::array<std::string, kProductSlots> priceCells_;
    std::array<std::string, kProductSlots> barcodeCells_;
};

} // namespace qinghe
