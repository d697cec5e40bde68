#pragma once

#include "catalogue/Barcode.h"
#include "catalogue/Product.h"
#include "ledger/Ledger.h"
#include "reports/ReportKinds.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// The books as one SQLite database file, whole, ready to be written: the catalogue with each
// product's barcode (`products`),
// every live record with the amount today's catalogue gives it (`records`, each marked with
// `shop`), and the window's seven reports as views over the records, one row per period or
// product, in ascending order. nullopt when SQLite fails (out of memory).
// The view that holds the report of `kind`: "report_year", ..., "report_day_with_expenses".
std::string_view reportViewName(ReportKind kind);

std::optional<std::vector<std::byte>> sqliteBooks(const Catalogue& products, const Barcodes& barcodes, const Ledger& ledger,
                                                  const std::string& shop);

} // namespace qinghe
