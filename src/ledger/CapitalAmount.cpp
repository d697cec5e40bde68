#include "ledger/CapitalAmount.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qinghe {

namespace {

constexpr std::array<std::string_view, 10> kDigits{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// Entry k - 1 belongs to place k of the integer part (1 = ones); the lowest place of each group of
// four has no unit word of its own.
constexpr std::array<std::string_view, 16> kUnits{
    "", "十", "百", "千", "", "十", "百", "千", "", "十", "百", "千", "", "十", "百", "千"};
constexpr std::array<std::string_view, 4> kGroups{"", "万", "亿", "兆"};
constexpr std::string_view kNegative = "负";
constexpr std::string_view kPoint = "点";

constexpr std::size_t decimalDigits(std::uint64_t value)
{
    std::size_t digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// The most negative amount has the largest integer part; every place of it needs a unit entry.
static_assert(decimalDigits((std::uint64_t{1} << 63) / Currency::kScale) <= kUnits.size());

std::size_t digitValue(char digit)
{
    return static_cast<std::size_t>(digit - '0');
}

// `digits` has no leading zeros (a lone "0" for zero).
std::string integerWords(std::string_view digits)
{
    std::string words;
    bool groupHasDigit = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t place = digits.size() - i;
        const bool lowestOfGroup = (place - 1) % 4 == 0;
        const char digit = digits[i];
        const bool nextDigitNonZero = place > 1 && digits[i + 1] != '0';
        if (digit != '0' || digits.size() == 1) {
            words += kDigits[digitValue(digit)];
            words += kUnits[place - 1];
        } else if (nextDigitNonZero && (!lowestOfGroup || !groupHasDigit)) {
            // One 零 stands for a run of zeros before the next non-zero digit. Zeros that close a
            // group are not read (1010000 is 一百零一万), unless the whole group is zero: then the
            // 零 takes the place of its group word (100001000 is 一亿零一千).
            words += kDigits[0];
        }
        groupHasDigit = groupHasDigit || digit != '0';
        if (lowestOfGroup) {
            // A group of four zeros is not named: 100000000 is 一亿, not 一亿万.
            if (groupHasDigit)
                words += kGroups[(place - 1) / 4];
            groupHasDigit = false;
        }
    }
    return words;
}

} // namespace

std::string CapitalAmount(Currency amount)
{
    const std::string plain = amount.plainText();
    std::string_view text = plain;

    std::string words;
    if (text.starts_with('-')) {
        words += kNegative;
        text.remove_prefix(1);
    }

    const std::size_t point = text.find('.');
    words += integerWords(text.substr(0, point));
    if (point != std::string_view::npos) {
        words += kPoint;
        for (const char digit : text.substr(point + 1))
            words += kDigits[digitValue(digit)];
    }
    return words;
}

} // namespace qinghe
