/*
 * Turns typed or scanned codes into products. A code is trimmed, looked up in the session's
 * barcode table, and accepted only when the slot owning it is named in the catalogue. scanAtIdle
 * records one unit of that product at the current minute. readChooserKeys sorts keys typed into
 * the product chooser into code, name search or unknown. Lookups find only the codes openBarcodes
 * loaded into session.barcodes.
 */
#include "session/Scanning.h"

#include "session/Entry.h"
#include "session/Messages.h"

#include <algorithm>
#include <cctype>

namespace qinghe {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view start)
{
    // Folding goes through tolower on unsigned char, one byte at a time, so only single-byte
    // letters match regardless of case. Text shorter than the start never matches.
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool beginsAProductName(const Catalogue& products, std::string_view typed)
{
    // Slot 0 is skipped, and unnamed slots are passed over.
    return std::any_of(products.begin() + 1, products.end(),
                       [&](const Product& product) { return !product.name.empty() && startsWithIgnoringCase(product.name, typed); });
}

} // namespace

void openBarcodes(Session& session)
{
    const std::optional<std::vector<std::byte>> bytes = session.barcodeFiles.open();
    if (!bytes) {
        // An unusable file is told and the table is left as it was; the run goes on.
        showStop(session.platform, session.barcodeFiles.unusableMessage());
        return;
    }
    BarcodeLoad load = loadBarcodes(*bytes);
    session.barcodes = std::move(load.barcodes);
    if (!load.damagedSlots.empty())
        showStop(session.platform, damagedBarcodesMessage(load.damagedSlots));
}

std::optional<std::int16_t> productOfBarcode(const Session& session, std::string_view typed)
{
    const std::string_view code = trimmedBarcode(typed);
    if (code.empty())
        return std::nullopt;
    const std::optional<int> slot = barcodeOwner(session.barcodes, code, 0);
    // A slot that carries the code but has no name counts as no product.
    if (!slot || session.Products[static_cast<std::size_t>(*slot)].name.empty())
        return std::nullopt;
    return static_cast<std::int16_t>(*slot);
}

void tellUnknownBarcode(Session& session, std::string_view typed)
{
    std::string code(trimmedBarcode(typed));
    // A code longer than kBarcodeLimit is cut to that many bytes and marked with an ellipsis, so
    // the message stays short.
    if (code.size() > kBarcodeLimit)
        code = code.substr(0, kBarcodeLimit) + "…";
    showStop(session.platform, "未知条码 " + code
                                   + "：没有商品使用这个条码，本次没有登记。商品的条码在“个人设置”的“商品数据”中输入。");
}

bool scanAtIdle(Session& session, std::string_view typed)
{
    // Refused silently while the index is not ready or mayOpenEntry denies an entry; an unknown
    // code is told.
    if (!session.view.ViewReady || !mayOpenEntry(session))
        return false;
    const std::optional<std::int16_t> product = productOfBarcode(session, typed);
    if (!product) {
        tellUnknownBarcode(session, typed);
        return false;
    }
    const LocalDateTime now = session.platform.now();
    return recordUnits(session, {now.day, now.minute, *product}, 1);
}

ChooserKeysReading readChooserKeys(const Session& session, std::string_view typed)
{
    // Blank or all-space keys read as no keys at all.
    if (trimmedBarcode(typed).empty())
        return {};
    if (const std::optional<std::int16_t> product = productOfBarcode(session, typed))
        return {ChooserKeys::Barcode, *product};
    // A known code wins over a name beginning: keys that are both a code and the start of a name
    // read as Barcode.
    if (beginsAProductName(session.Products, typed))
        return {ChooserKeys::NameSearch, 0};
    return {ChooserKeys::UnknownCode, 0};
}

} // namespace qinghe
