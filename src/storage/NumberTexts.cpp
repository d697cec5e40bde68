/*
 * Turns numbers, amounts and times of day into fixed-width texts and reads times back. The lenient
 * readers serve texts the program wrote itself, and parseTimeOfDay serves typed ones.
 */
#include "storage/NumberTexts.h"

namespace qinghe {

namespace {

int digitValue(char c)
{
    // Any non-digit counts as 0, so TimeToMinutes never fails.
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

std::string signedAmountText(Currency amount, int integerDigits)
{
    const std::string digits = formatAmount(amount, integerDigits);
    // Only zero and above get the "+"; below zero, formatAmount's text is used as it is.
    return amount.tenThousandths() < 0 ? digits : "+" + digits;
}

} // namespace

std::string zeroPadded(long long value, int width)
{
    const bool negative = value < 0;
    // zeroPadded(-5, 3) pads the magnitude "5" to "005" and gives "-005".
    std::string digits = std::to_string(negative ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string SignedAmountText(Currency amount)
{
    return signedAmountText(amount, 10);
}

std::string WideAmountText(Currency amount)
{
    return signedAmountText(amount, 14);
}

std::int16_t TimeToMinutes(std::string_view text)
{
    const auto twoDigits = [&](std::size_t at) {
        // A pair past the end counts as 0: "09:30" gives 9 x 60 + 30 = 570, and "09" gives 540.
        return at + 1 < text.size() ? digitValue(text[at]) * 10 + digitValue(text[at + 1]) : 0;
    };
    return static_cast<std::int16_t>(twoDigits(0) * 60 + twoDigits(3));
}

std::string MinutesToTime(std::int16_t minutes)
{
    return zeroPadded(minutes / 60, 2) + ":" + zeroPadded(minutes % 60, 2);
}

std::optional<std::int16_t> parseTimeOfDay(std::string_view text)
{
    if (text.size() != 5 || text[2] != ':')
        return std::nullopt;
    for (std::size_t i : {0u, 1u, 3u, 4u})
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    const int hours = digitValue(text[0]) * 10 + digitValue(text[1]);
    const int minutes = digitValue(text[3]) * 10 + digitValue(text[4]);
    // "24:00" passes the digit checks but is rejected here; "23:59" gives 1439.
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return static_cast<std::int16_t>(hours * 60 + minutes);
}

} // namespace qinghe
