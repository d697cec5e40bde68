// The catalogue reader: the input is sp.dat.
#include "FuzzCheck.h"

#include "catalogue/CatalogueLoad.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Value-initialised, so every slot starts with an empty name and a zero price before the
    // reader runs.
    qinghe::Catalogue products{};
    const std::span<const std::byte> input(reinterpret_cast<const std::byte*>(data), size);
    const std::vector<int> damaged = qinghe::loadCatalogue(input, products);
    // Each slot reported as damaged must lie in 1..kCatalogueSlots and must have been left empty.
    for (const int slot : damaged)
        QINGHE_FUZZ_CHECK(slot >= 1 && slot <= qinghe::kCatalogueSlots && products[static_cast<std::size_t>(slot)].name.empty());
    QINGHE_FUZZ_CHECK(products[0].name.empty() && products[0].price == 0.0F);
    // The catalogue editor writes back what was read.
    for (const qinghe::Product& product : products) {
        // Every slot, empty ones included, must hold a finite price and must encode again as a
        // record.
        QINGHE_FUZZ_CHECK(std::isfinite(product.price));
        QINGHE_FUZZ_CHECK(qinghe::encodeCatalogueRecord({product.name, product.price}).has_value());
    }
    return 0;
}
