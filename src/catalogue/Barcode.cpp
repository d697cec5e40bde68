/*
 * Checks, compares and loads product barcodes. barcodeProblem applies the length, character and
 * check-digit rules, and barcodeOwner finds a slot already holding a code. loadBarcodes applies
 * both to every record of the barcode file in ascending slot order, so a code repeated in a later
 * slot loads as damaged there while the earlier slot keeps it. damagedBarcodesMessage turns the
 * resulting slot list into one warning.
 */
#include "catalogue/Barcode.h"

#include "storage/BarcodeFile.h"

#include <algorithm>

namespace qinghe {

namespace {

bool isPrintableAscii(char c)
{
    // Space through tilde only: any byte of a UTF-8 Chinese or full-width character falls outside
    // this range whether char is signed or not.
    return c >= 0x20 && c <= 0x7E;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// EAN-13 and UPC-A share one rule: counted from the check digit leftward, every other digit
// weighs 3, the rest 1, and the whole sum is a multiple of ten.
bool checkDigitHolds(std::string_view digits)
{
    int sum = 0;
    int weight = 1;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += (*it - '0') * weight;
        // The weight alternates 1, 3, 1, … because 4 - 1 = 3 and 4 - 3 = 1. For 036000291452, read
        // from the right, the sum is 2+15+4+3+9+6+0+0+0+18+3+0 = 60, so the check holds.
        weight = 4 - weight;
    }
    return sum % 10 == 0;
}

} // namespace

std::string_view trimmedBarcode(std::string_view typed)
{
    // Only spaces and tabs are trimmed; a text of nothing but blanks gives an empty view.
    const std::size_t first = typed.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = typed.find_last_not_of(" \t");
    // Here last cannot be npos because a non-blank exists; " ab " gives first 1, last 2, length 2.
    return typed.substr(first, last - first + 1);
}

std::optional<std::string> barcodeProblem(std::string_view code)
{
    // Length is counted in bytes, and an empty code gets this message too, so callers must handle
    // empty before asking.
    if (code.empty() || code.size() > kBarcodeLimit || !std::ranges::all_of(code, isPrintableAscii))
        return std::string("条码只能由1至32个英文字母、数字或符号组成（不能有汉字或全角字符）");
    // Only codes of exactly 12 or 13 characters that are all digits face the check digit; a
    // 13-character code with a letter passes.
    const bool storeCode = code.size() == 12 || code.size() == 13;
    if (storeCode && std::ranges::all_of(code, isDigit) && !checkDigitHolds(code))
        return "条码 " + std::string(code) + " 的校验位不对（最后一位数字与前面的数字不符），请对照商品包装重新输入";
    return std::nullopt;
}

std::optional<int> barcodeOwner(const Barcodes& barcodes, std::string_view code, int except)
{
    // Slot 0 is never searched, and the lowest matching slot is returned.
    for (int slot = 1; slot <= kCatalogueSlots; ++slot) {
        if (slot != except && barcodes[static_cast<std::size_t>(slot)] == code)
            return slot;
    }
    return std::nullopt;
}

BarcodeLoad loadBarcodes(std::span<const std::byte> file)
{
    BarcodeLoad load;
    // Bytes past the end of the file read as zeros: a record cut short keeps the code it holds.
    std::vector<std::byte> whole(barcodeRecordOffset(kCatalogueSlots + 1));
    std::copy_n(file.begin(), std::min(file.size(), whole.size()), whole.begin());
    for (int slot = 1; slot <= kCatalogueSlots; ++slot) {
        const std::span<const std::byte, kBarcodeRecordSize> record(whole.data() + barcodeRecordOffset(slot), kBarcodeRecordSize);
        const std::optional<std::string> code = decodeBarcodeRecord(record);
        // During the loop load.barcodes holds only earlier slots' codes, so barcodeOwner finds a
        // duplicate only when an earlier slot already has it. A code with blanks around it counts
        // as damaged rather than being trimmed.
        const bool sound = code
            && (code->empty() || (trimmedBarcode(*code) == *code && !barcodeProblem(*code) && !barcodeOwner(load.barcodes, *code, slot)));
        if (sound)
            load.barcodes[static_cast<std::size_t>(slot)] = *code;
        else
            load.damagedSlots.push_back(slot);
    }
    return load;
}

std::string damagedBarcodesMessage(const std::vector<int>& slots)
{
    std::string numbers;
    // Slots are joined with "、", so {3, 17} becomes "3、17".
    for (const int slot : slots)
        numbers += (numbers.empty() ? "" : "、") + std::to_string(slot);
    return "条码文件 " + std::string(kBarcodeFileName) + " 中第 " + numbers
        + " 号商品的条码已损坏，这些商品暂时不能扫码登记，其它商品照常。请在“个人设置”的“商品数据”中重新输入这些商品的条码。";
}

} // namespace qinghe
