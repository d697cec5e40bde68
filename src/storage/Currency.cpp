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

std::int64_t shownCents(Currency amount)
{
    const std::int64_t units = amount.tenThousandths();
    return units < 0 ? -((50 - units) / 100) : (units + 50) / 100;
}

std::string formatAmount(Currency amount, int integerDigits)
{
    const std::int64_t units = amount.tenThousandths();
    const bool negative = units < 0;
    // Magnitude in unsigned arithmetic so that the most negative value cannot overflow.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const std::uint64_t cents = (magnitude + 50) / 100;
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
    if (units_ < 0 && units_ > -50)
        return "0.00";
    return formatAmount(*this, 1);
}

std::string Currency::plainText() const
{
    const bool negative = units_ < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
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
