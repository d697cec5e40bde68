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
// the exponent form from ten million on ("1E+07"), which readPriceBox reads back.
std::string priceEditText(float price);

// The number a text begins with, as money ("12.5元" is 12.5; no number at all is 0).
Currency leadingPrice(std::string_view text);

// The price typed in the price box, as money: a number (a sign, digits with or without a decimal
// part, or the exponent form the box shows, "1E+07"), with "￥" or "¥" before it and "元" after it
// if the operator likes, and blanks around each. nullopt for anything else, an empty box
// included: a price is never guessed from part of what was typed.
std::optional<Currency> readPriceBox(std::string_view text);

namespace texts {
inline constexpr std::string_view kPriceNotANumber = "价格应为一个数字，如 12.5、￥35 或 35元；支出填负数，如 -30";
} // namespace texts

// The message refusing a product as typed, checked in this order: its price, the width of its
// name, a character the catalogue file cannot hold. nullopt when it can be stored.
std::optional<std::string_view> productEditProblem(std::string_view name, Currency price);

} // namespace qinghe
