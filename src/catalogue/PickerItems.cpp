#include "catalogue/PickerItems.h"

#include "storage/NumberTexts.h"

namespace qinghe {

std::string catalogueListItem(const Product& product)
{
    return product.name + "  ￥" + Currency::fromPrice(product.price).fixed2();
}

std::string productChooserItem(const Product& product, int slot)
{
    return product.name + "[￥" + Currency::fromPrice(product.price).fixed2() + "]" + std::string(39, ' ') + zeroPadded(slot, 3);
}

std::optional<std::int16_t> productOfChooserItem(std::string_view item)
{
    if (item.size() < 3)
        return std::nullopt;
    int product = 0;
    for (const char c : item.substr(item.size() - 3)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        product = product * 10 + (c - '0');
    }
    if (product < 1 || product > kCatalogueSlots)
        return std::nullopt;
    return static_cast<std::int16_t>(product);
}

} // namespace qinghe
