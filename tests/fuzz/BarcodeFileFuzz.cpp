// The barcode reader: the input is tm.dat.
#include "FuzzCheck.h"

#include "catalogue/Barcode.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::byte> input(reinterpret_cast<const std::byte*>(data), size);
    const qinghe::BarcodeLoad load = qinghe::loadBarcodes(input);
    for (const int slot : load.damagedSlots)
        QINGHE_FUZZ_CHECK(slot >= 1 && slot <= qinghe::kCatalogueSlots && load.barcodes[static_cast<std::size_t>(slot)].empty());
    QINGHE_FUZZ_CHECK(load.barcodes[0].empty());
    // Every code that loads is one the product panel would store, and no two slots share one, so a
    // scan never finds two products.
    std::set<std::string> seen;
    for (const std::string& code : load.barcodes) {
        if (code.empty())
            continue;
        QINGHE_FUZZ_CHECK(!qinghe::barcodeProblem(code) && qinghe::trimmedBarcode(code) == code);
        QINGHE_FUZZ_CHECK(seen.insert(code).second);
    }
    return 0;
}
