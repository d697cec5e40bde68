#pragma once

#include "catalogue/Product.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// The longest code a product may carry: every EAN-13, UPC-A and the Code 128 labels a shop prints.
inline constexpr std::size_t kBarcodeLimit = 32;

// The barcode of each catalogue slot, as the barcode file holds it now; empty = none. Slot 0
// stays empty.
using Barcodes = std::array<std::string, kProductSlots>;

// A code as typed or scanned: blanks around it are not part of it.
std::string_view trimmedBarcode(std::string_view typed);

// Why `code` cannot be a barcode (1 to 32 printable ASCII characters; 12 or 13 digits must carry
// the UPC-A or EAN-13 check digit), or nullopt when it can. An empty code is no barcode at all and
// is not checked here.
std::optional<std::string> barcodeProblem(std::string_view code);

// The slot other than `except` that already carries `code`, if any.
std::optional<int> barcodeOwner(const Barcodes& barcodes, std::string_view code, int except);

// The barcode file's records checked as a whole: a record that is not a sound code, or that repeats
// the code of an earlier slot, loads as no code; the numbers of those slots, ascending.
struct BarcodeLoad {
    Barcodes barcodes{};
    std::vector<int> damagedSlots;
};
BarcodeLoad loadBarcodes(std::span<const std::byte> file);

// The one message naming the slots whose codes could not be read, and how to mend them.
std::string damagedBarcodesMessage(const std::vector<int>& slots);

} // namespace qinghe
