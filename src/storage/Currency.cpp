#include "storage/Currency.h"

#include <cmath>
#include <cstdlib>

namespace qinghe {

Currency Currency::fromPrice(float price)
{
    // A float times 10000 is exact in a double (24 + 14 bits of mantissa), so the only rounding
    // is this one: half away from zero at the fourth decimal.
    return Currency(static_cast<std::int64_t>(std::round(static_cast<double>(price) * kScale)));
}

float Currency::toFloat() const
{
    return static_cast<float>(static_cast<double>(units_) / kScale);
}

namespace {

// The magnitude in unsigned arithmetic, so that the most negative value cannot overflow.
std::uint64_t magnitudeOf(std::int64_t units)
{
    return units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
}

std::uint64_t centsOfMagnitude(std::uint64_t magnitude)
{
    return (magnitude + Currency::kCentUnits / 2) / Currency::kCentUnits;
}

} // namespace

std::int64_t Currency::cents() const
{
    const auto cents = static_cast<std::int64_t>(centsOfMagnitude(magnitudeOf(units_)));
    return units_ < 0 ? -cents : cents;
}

std::string formatAmount(Currency amount, int integerDigits)
{
    const std::int64_t units = amount.tenThousandths();
    const bool negative = units < 0;
    const std::uint64_t cents = centsOfMagnitude(magnitudeOf(units));
    std::string integerPart = std::to_string(cents / 100);
    if (static_cast<int>(integerPart.size()) < integerDigits)
        integerPart.insert(0, static_cast<std::size_t>(integerDigits) - integerPart.size(), '0');
    const std::uint64_t fraction = cents % 100;
    std::string text = negative ? "-" : "";
    text += integerPart;
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

std::string Currency::fixed2() const
{
    // On screen an amount that rounds to 0.00 shows no sign.
    if (units_ < 0 && cents() == 0)
        return "0.00";
    return formatAmount(*this, 1);
}

std::string Currency::plainText() const
{
    const bool negative = units_ < 0;
    const std::uint64_t magnitude = magnitudeOf(units_);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / kScale);
    std::uint64_t fraction = magnitude % kScale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += '.';
        text += digits;
    }
    return text;
}

} // namespace qinghe
