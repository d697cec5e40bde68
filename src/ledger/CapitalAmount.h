#pragma once

#include "storage/Currency.h"

#include <string>

namespace qinghe {

// The amount in Chinese capital numerals, as every amount's tool-tip shows it: tens always with
// their digit (一十), the fraction read digit by digit after 点, "负" in front of a negative amount.
// 1500 is 一千五百, -12.5 is 负一十二点五, 100000001 is 一亿零一.
std::string CapitalAmount(Currency amount);

} // namespace qinghe
