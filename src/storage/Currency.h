#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace qinghe {

// Money is counted in ten-thousandths of a yuan, so sums of prices stay exact.
class Currency {
public:
    static constexpr std::int64_t kScale = 10000;
    static constexpr std::int64_t kCentUnits = kScale / 100;

    constexpr Currency() = default;
    static constexpr Currency fromTenThousandths(std::int64_t units) { return Currency(units); }
    static constexpr Currency fromYuan(std::int64_t yuan) { return Currency(yuan * kScale); }
    // Prices are kept as single-precision floats; this is the one place they become money.
    static Currency fromPrice(float price);

    constexpr std::int64_t tenThousandths() const { return units_; }
    // The value as a single-precision float, as day sums keep it.
    float toFloat() const;

    // The amount in whole cents, half a cent away from zero: the one rounding every two-decimal
    // text and every comparison of shown amounts goes through.
    std::int64_t cents() const;
    // The amount as a two-decimal text shows it, read back as money.
    Currency roundedToCent() const { return Currency(cents() * kCentUnits); }

    // "0.00": two decimals, at least one integer digit, "-" for negative amounts.
    std::string fixed2() const;
    // Plain decimal: no grouping, trailing zeros and a trailing point dropped ("15", "12.5", "-20").
    std::string plainText() const;

    constexpr Currency operator-() const { return Currency(-units_); }
    constexpr Currency operator+(Currency other) const { return Currency(units_ + other.units_); }
    constexpr Currency operator-(Currency other) const { return Currency(units_ - other.units_); }
    constexpr Currency& operator+=(Currency other) { units_ += other.units_; return *this; }
    constexpr Currency& operator-=(Currency other) { units_ -= other.units_; return *this; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

// The amount with two decimals and at least `integerDigits` integer digits (leading zeros kept).
// Half a cent rounds away from zero. Negative amounts that round to zero keep their "-".
std::string formatAmount(Currency amount, int integerDigits);

} // namespace qinghe
