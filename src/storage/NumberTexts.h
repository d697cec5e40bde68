#pragma once

#include "storage/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qinghe {

// The value with leading zeros up to `width` digits ("000", "0000", "000000"); a negative value
// gets its "-" in front of the zeros. A wider value is written in full.
std::string zeroPadded(long long value, int width);

// Fixed-width amount texts whose plain character order follows the amount: "+" and ten integer
// digits for zero or more, "-" and the magnitude's digits below zero.
std::string SignedAmountText(Currency amount);
// The same with fourteen integer digits.
std::string WideAmountText(Currency amount);

// "hh:mm" to minutes of the day: 60 x (characters 1-2) + (characters 4-5); the third character is
// not looked at. Only for texts the program wrote itself; typed input goes through parseTimeOfDay.
std::int16_t TimeToMinutes(std::string_view text);
// Minutes of the day to "hh:mm".
std::string MinutesToTime(std::int16_t minutes);
// Typed input: exactly two digits, ":", two digits, within 00:00-23:59.
std::optional<std::int16_t> parseTimeOfDay(std::string_view text);

} // namespace qinghe
