/*
 * Converts text between UTF-8 and GBK with ICU, refusing any character that does not convert
 * instead of replacing it. Both directions share one converter per thread, set to stop at the
 * first unmappable or illegal sequence and reset before each use. utf8ToGbk also refuses malformed
 * UTF-8 and any text that does not read back unchanged. characterCount counts UTF-8 characters by
 * their lead bytes.
 */
#include "storage/GbkText.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

namespace qinghe {

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// One strict converter per thread: opening one costs more than a short conversion.
UConverter* strictGbk()
{
    // The lambda runs once per thread. If opening the converter or setting the stop callbacks
    // fails, the stored pointer stays null, and every later call on that thread returns null
    // without trying again.
    thread_local ConverterPtr converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        ConverterPtr opened(ucnv_open("GBK", &status));
        if (U_FAILURE(status))
            return ConverterPtr();
        ucnv_setFromUCallBack(opened.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        ucnv_setToUCallBack(opened.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        return U_FAILURE(status) ? ConverterPtr() : std::move(opened);
    }();
    // The reset clears any state left over from an earlier failed or partial conversion.
    if (converter)
        ucnv_reset(converter.get());
    return converter.get();
}

bool isWellFormedUtf8(std::string_view utf8)
{
    // fromUTF8 replaces ill-formed sequences, so ill-formed input does not read back as the same
    // bytes.
    icu::UnicodeString decoded = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    std::string roundTrip;
    decoded.toUTF8String(roundTrip);
    return roundTrip == utf8;
}

} // namespace

std::optional<std::string> utf8ToGbk(std::string_view utf8)
{
    UConverter* converter = strictGbk();
    if (converter == nullptr || !isWellFormedUtf8(utf8))
        return std::nullopt;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // Two bytes for each UTF-16 unit, plus one for the terminator. A surrogate pair counts as two
    // units, so it has four bytes of room.
    std::vector<char> out(static_cast<std::size_t>(text.length()) * 2 + 1);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t written = ucnv_fromUChars(converter, out.data(), static_cast<int32_t>(out.size()), text.getBuffer(), text.length(), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string gbk(out.data(), static_cast<std::size_t>(written));
    // The converter silently drops a few characters (a soft hyphen, variation selectors) instead
    // of refusing them; only a text that reads back unchanged is held by GBK.
    if (gbkToUtf8(gbk) != std::optional<std::string>(std::string(utf8)))
        return std::nullopt;
    return gbk;
}

std::optional<std::string> gbkToUtf8(std::string_view gbk)
{
    UConverter* converter = strictGbk();
    if (converter == nullptr)
        return std::nullopt;
    // Each GBK byte, or pair of bytes, yields at most one UTF-16 unit, so one unit per input byte
    // plus a terminator is enough.
    std::vector<UChar> out(gbk.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t written = ucnv_toUChars(converter, out.data(), static_cast<int32_t>(out.size()), gbk.data(), static_cast<int32_t>(gbk.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string utf8;
    icu::UnicodeString(out.data(), written).toUTF8String(utf8);
    return utf8;
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted. For example, a
    // three-byte Chinese character followed by "a" counts as 2.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace qinghe
