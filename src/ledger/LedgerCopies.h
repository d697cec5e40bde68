#pragma once

#include "catalogue/Product.h"

#include <span>
#include <string>

namespace qinghe {

// True when a ledger file and its mirror are the same, or differ only as one entry or deletion
// cut short between its two writes leaves them: in one record slot alone, which the file has
// appended (whole or in part), filled over a slot the mirror holds as deleted or as zeros, or
// marked deleted with its product and minute unchanged. The file never gets shorter than its mirror, and a live
// record never changes into another one.
bool ledgerCopiesOneChangeApart(std::span<const std::byte> ledgerFile, std::span<const std::byte> mirror);

// What a copy of the ledger holds, for the operator choosing between two: "4条有效记录，总收入60.00元，
// 总支出0.00元", with the records that cannot be read named too.
std::string ledgerCopySummary(std::span<const std::byte> ledgerFile, const Catalogue& products);

} // namespace qinghe
