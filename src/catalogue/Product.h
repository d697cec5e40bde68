#pragma once

#include "storage/Currency.h"
#include "storage/RecordCodecs.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qinghe {

// Catalogue slots 0..511, as product numbers index them; slot 0 stays empty with price 0.
inline constexpr std::size_t kProductSlots = kCatalogueSlots + 1;

struct Product {
    std::string name;
    float price = 0.0F;
};

// The catalogue as loaded at start-up: entry k is record k of the catalogue file.
using Catalogue = std::array<Product, kProductSlots>;

// The amount one record of a product counts for: its price, rounded to four decimals.
inline Currency amountOf(const Catalogue& products, std::int16_t product)
{
    return Currency::fromPrice(products[static_cast<std::size_t>(product)].price);
}

// amountOf for every slot, for work over many records: there are only 512 prices to convert.
using ProductAmounts = std::array<Currency, kProductSlots>;
inline ProductAmounts amountsOf(const Catalogue& products)
{
    ProductAmounts amounts{};
    for (std::size_t slot = 0; slot < kProductSlots; ++slot)
        amounts[slot] = amountOf(products, static_cast<std::int16_t>(slot));
    return amounts;
}

} // namespace qinghe
