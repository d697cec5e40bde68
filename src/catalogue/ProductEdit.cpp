#include "catalogue/ProductEdit.h"

#include "storage/TextCells.h"
#include "storage/GbkText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace qinghe {

namespace texts {
inline constexpr std::string_view kPriceTooLarge = "价格不能超过一千万";
inline constexpr std::string_view kNameTooLong = "名称过长";
inline constexpr std::string_view kNameUnstorable = "名称中有无法保存的字符，请换用其它字符";
} // namespace texts

namespace {

constexpr std::int32_t kNameCellLimit = 41;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the number at the start of `text`: sign, digits, a point and more digits, and an
// exponent when digits follow it.
std::size_t leadingNumberLength(std::string_view text)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t digitsFrom = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (at < text.size() && text[at] == '.')
        ++at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (at == digitsFrom || (at == digitsFrom + 1 && text[digitsFrom] == '.'))
        return 0;
    std::size_t exponent = at;
    if (exponent < text.size() && (text[exponent] == 'e' || text[exponent] == 'E')) {
        ++exponent;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            while (exponent < text.size() && isDigit(text[exponent]))
                ++exponent;
            at = exponent;
        }
    }
    return at;
}

} // namespace

std::string priceEditText(float price)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(price));
    std::string text = buffer;
    const std::size_t exponent = text.find('E');
    std::string mantissa = text.substr(0, exponent);
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    return exponent == std::string::npos ? mantissa : mantissa + text.substr(exponent);
}

namespace {

// `number` as money. A number beyond the range of a double is far beyond any price either way, or
// nothing at all when its exponent is that far below zero; the cap keeps the conversion defined.
Currency moneyOf(std::string_view number)
{
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        const bool tiny = number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
        value = tiny ? 0.0 : (number.front() == '-' ? -1e12 : 1e12);
    }
    const double capped = std::clamp(value, -1e12, 1e12);
    return Currency::fromTenThousandths(static_cast<std::int64_t>(std::llround(capped * Currency::kScale)));
}

// Takes `prefix` off the front of `text` when it is there.
bool skip(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

void skipBlanks(std::string_view& text)
{
    // "\u3000" is the full-width blank a Chinese input method types.
    while (skip(text, " ") || skip(text, "\t") || skip(text, "\u3000")) {
    }
}

} // namespace

Currency leadingPrice(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return moneyOf(text.substr(0, leadingNumberLength(text)));
}

std::optional<Currency> readPriceBox(std::string_view text)
{
    skipBlanks(text);
    if (!skip(text, "￥"))
        skip(text, "¥");
    skipBlanks(text);
    const std::size_t length = leadingNumberLength(text);
    if (length == 0)
        return std::nullopt;
    const std::string_view number = text.substr(0, length);
    text.remove_prefix(length);
    skipBlanks(text);
    skip(text, "元");
    skipBlanks(text);
    if (!text.empty())
        return std::nullopt;
    return moneyOf(number);
}

std::optional<std::string_view> productEditProblem(std::string_view name, Currency price)
{
    if (price > kPriceLimit || price < -kPriceLimit)
        return texts::kPriceTooLarge;
    if (TextCells(name) >= kNameCellLimit)
        return texts::kNameTooLong;
    if (!utf8ToGbk(name))
        return texts::kNameUnstorable;
    return std::nullopt;
}

} // namespace qinghe
