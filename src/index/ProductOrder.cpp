/*
 * Gives every product slot the prefix text and the rank that record lists 1 and 2 order by.
 * nameOrder ranks the slots by the collation key of the name, and priceOrder by the price in
 * cents. ranksOf sorts the slots by key and numbers the distinct keys from 0.
 */
#include "index/ProductOrder.h"

#include "storage/NameCollation.h"

#include <algorithm>
#include <numeric>

namespace qinghe {

namespace {

template <typename Key>
std::array<std::uint16_t, kProductSlots> ranksOf(const std::array<Key, kProductSlots>& keys)
{
    std::array<std::uint16_t, kProductSlots> slots{};
    std::iota(slots.begin(), slots.end(), std::uint16_t{0});
    // This sort is not stable, but equal keys receive one rank anyway.
    std::sort(slots.begin(), slots.end(), [&](std::uint16_t l, std::uint16_t r) { return keys[l] < keys[r]; });
    std::array<std::uint16_t, kProductSlots> rank{};
    std::uint16_t next = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The rank rises only where the key strictly rises. For example, keys 5, 5, 7 give ranks
        // 0, 0, 1.
        if (i > 0 && keys[slots[i - 1]] < keys[slots[i]])
            ++next;
        rank[slots[i]] = next;
    }
    return rank;
}

} // namespace

ProductOrder nameOrder(const Catalogue& products)
{
    const NameCollation collation;
    ProductOrder order;
    std::array<std::string, kProductSlots> keys;
    for (std::size_t slot = 0; slot < kProductSlots; ++slot) {
        order.prefix[slot] = products[slot].name;
        keys[slot] = collation.key(products[slot].name);
    }
    order.rank = ranksOf(keys);
    return order;
}

ProductOrder priceOrder(const Catalogue& products)
{
    ProductOrder order;
    std::array<std::int64_t, kProductSlots> keys{};
    for (std::size_t slot = 0; slot < kProductSlots; ++slot) {
        const Currency price = Currency::fromPrice(products[slot].price);
        // The prefix is the shown text, while the rank below comes from the cents.
        order.prefix[slot] = formatAmount(price, 10);
        // The price as its two-decimal text reads; a negative price that rounds to zero reads 0.
        keys[slot] = price.cents();
    }
    order.rank = ranksOf(keys);
    return order;
}

} // namespace qinghe
