/*
 * Builds the texts that name products in the catalogue list and the product chooser, and sets the
 * chooser's order. chooserSlots sorts named slots by the collation key of the chooser item padded
 * with 39 blanks and the three-digit slot. Products with equal names and prices therefore fall
 * into slot order.
 */
#include "catalogue/PickerItems.h"

#include "storage/NameCollation.h"
#include "storage/NumberTexts.h"

#include <algorithm>

namespace qinghe {

std::string catalogueListItem(const Product& product, std::string_view barcode)
{
    const std::string item = product.name + "  ￥" + Currency::fromPrice(product.price).fixed2();
    return barcode.empty() ? item : item + "  条码" + std::string(barcode);
}

std::string productChooserItem(const Product& product)
{
    return product.name + "[￥" + Currency::fromPrice(product.price).fixed2() + "]";
}

namespace {

// The text the chooser's order is taken from.
std::string chooserOrderText(const Product& product, int slot)
{
    // Slot 7 gives the item, then 39 blanks, then "007".
    return productChooserItem(product) + std::string(39, ' ') + zeroPadded(slot, 3);
}

} // namespace

std::vector<int> chooserSlots(const Catalogue& products)
{
    const NameCollation collation;
    std::vector<std::pair<std::string, int>> keyed;
    for (int slot = 1; slot <= kCatalogueSlots; ++slot) {
        const Product& product = products[static_cast<std::size_t>(slot)];
        // A slot with no name is left out even if it has a price.
        if (!product.name.empty())
            keyed.emplace_back(collation.key(chooserOrderText(product, slot)), slot);
    }
    // Pairs sort by key and then by slot when keys are equal.
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> slots;
    slots.reserve(keyed.size());
    for (const auto& [key, slot] : keyed)
        slots.push_back(slot);
    return slots;
}

std::optional<std::int16_t> productOfChooserSlot(int slot)
{
    // Any slot outside 1..kCatalogueSlots, slot 0 included, is not a product.
    if (slot < 1 || slot > kCatalogueSlots)
        return std::nullopt;
    return static_cast<std::int16_t>(slot);
}

} // namespace qinghe
