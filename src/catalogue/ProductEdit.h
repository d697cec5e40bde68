#pragma once

#include "catalogue/Product.h"
#include "storage/Currency.h"

#include <optional>
#include <string>
#include <string_view>

namespace qinghe {

// The largest price, either way, a product may have: ten million yuan.
inline constexpr Currency kPriceLimit = Currency::fromYuan(10000000);

// A stored price as the price box shows it: up to 7 significant digits, no trailing zeros, and
// the exponent form from ten million on ("1E+07"), which leadingPrice reads back.
std::string priceEditText(float price);

// The number the price box begins with, as money ("12.5元" is 12.5; no number at all is 0).
Currency leadingPrice(std::string_view text);

// The message refusing a product as typed, checked in this order: its price, the width of its
// name, a character the catalogue file cannot hold. nullopt when it can be stored.
std::optional<std::string_view> productEditProblem(std::string_view name, Currency price);

} // namespace qinghe
