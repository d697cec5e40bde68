/*
 * Converts ledger, settings, catalogue and view-state records between their fixed-size
 * little-endian byte layouts and in-memory values. Texts travel as counted GBK fields whose stored
 * byte count decides where the following numbers start. Each codec therefore writes or reads the
 * text first and places the rest after it. Encoders start from zero-filled arrays, so unused bytes
 * stay zero. Decoders return nullopt, or an empty report row, for damaged texts or prices.
 */
#include "storage/RecordCodecs.h"

#include "storage/CalendarDate.h"
#include "storage/GbkText.h"
#include "storage/LittleEndian.h"

#include <cmath>

namespace qinghe {

namespace {

// The largest price the catalogue editor stores, either way (ten million yuan). A larger one is
// damage, and the totals of a full ledger of such prices could overflow.
constexpr double kLargestStoredPrice = 1e7;

// A counted text: unsigned 16-bit byte count, then that many GBK bytes, no terminator.
bool writeCountedText(std::span<std::byte> record, std::size_t offset, std::string_view utf8, std::size_t limit)
{
    // Conversion comes first because the limit is in GBK bytes, not characters. The caller's
    // record must have room for 2 + limit bytes after offset.
    const std::optional<std::string> gbk = utf8ToGbk(utf8);
    if (!gbk || gbk->size() > limit)
        return false;
    writeLittleEndian<std::uint16_t>(record, offset, static_cast<std::uint16_t>(gbk->size()));
    std::memcpy(record.data() + offset + 2, gbk->data(), gbk->size());
    return true;
}

struct CountedText {
    std::string utf8;
    std::size_t storedBytes = 0;
};

std::optional<CountedText> readCountedText(std::span<const std::byte> record, std::size_t offset, std::size_t limit)
{
    // The count is unsigned, so no negative length can reach the view below; for example, a count
    // of 70 against the 58-byte name limit is damage.
    const std::size_t length = readLittleEndian<std::uint16_t>(record, offset);
    if (length > limit)
        return std::nullopt;
    const std::string_view gbk(reinterpret_cast<const char*>(record.data() + offset + 2), length);
    std::optional<std::string> utf8 = gbkToUtf8(gbk);
    if (!utf8)
        return std::nullopt;
    // storedBytes is the GBK byte count, which locates the next field; the UTF-8 text can be
    // longer.
    return CountedText{std::move(*utf8), length};
}

} // namespace

LedgerRecordBytes encodeLedgerRecord(const LedgerRecord& record)
{
    LedgerRecordBytes bytes{};
    // The product sits at 0 and the minute at 2 as 16-bit numbers, with the day number as a double
    // at 4: 2 + 2 + 8 = 12 bytes.
    writeLittleEndian(std::span<std::byte>(bytes), 0, record.product);
    writeLittleEndian(std::span<std::byte>(bytes), 2, record.minute);
    writeLittleEndian(std::span<std::byte>(bytes), 4, record.date);
    return bytes;
}

LedgerRecord decodeLedgerRecord(std::span<const std::byte, kLedgerRecordSize> bytes)
{
    return {readLittleEndian<std::int16_t>(bytes, 0), readLittleEndian<std::int16_t>(bytes, 2),
            readLittleEndian<double>(bytes, 4)};
}

SettingsHeader decodeSettingsHeader(std::span<const std::byte, kSettingsHeaderSize> bytes)
{
    // Byte 4 is read alone into reserved, and bytes 5-7 are skipped.
    return {readLittleEndian<std::int32_t>(bytes, kLiveCountOffset), readLittleEndian<std::uint8_t>(bytes, 4),
            readLittleEndian<std::int32_t>(bytes, kAllowRecordFlagOffset),
            readLittleEndian<std::int32_t>(bytes, kAllowDeleteFlagOffset)};
}

std::array<std::byte, 4> encodeLiveCount(std::int32_t liveCount)
{
    std::array<std::byte, 4> bytes{};
    writeLittleEndian(std::span<std::byte>(bytes), 0, liveCount);
    return bytes;
}

std::array<std::byte, 2> encodePermissionFlag(std::int16_t value)
{
    std::array<std::byte, 2> bytes{};
    writeLittleEndian(std::span<std::byte>(bytes), 0, value);
    return bytes;
}

bool permissionAllowed(std::int32_t storedFlag)
{
    // A flag written as a 16-bit -1 is stored as 0xFFFF with a zero upper half. It reads as 65535
    // and counts as off.
    return storedFlag == 1;
}

std::optional<SettingsRecordBytes> encodeSettingsText(std::string_view utf8)
{
    SettingsRecordBytes bytes{};
    if (!writeCountedText(bytes, 0, utf8, kSettingsTextLimit))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> decodeSettingsText(std::span<const std::byte, kSettingsRecordSize> bytes)
{
    std::optional<CountedText> text = readCountedText(bytes, 0, kSettingsTextLimit);
    if (!text)
        return std::nullopt;
    return std::move(text->utf8);
}

std::optional<CatalogueRecordBytes> encodeCatalogueRecord(const CatalogueEntry& entry)
{
    CatalogueRecordBytes bytes{};
    // Two count bytes, at most 58 name bytes and the 4-byte price fill the 64 bytes exactly.
    if (!writeCountedText(bytes, 0, entry.name, kProductNameLimit))
        return std::nullopt;
    // The count just written is read back to place the price right after the name: a 6-byte name
    // puts it at 8, an empty one at 2.
    const std::size_t nameBytes = readLittleEndian<std::uint16_t>(std::span<const std::byte>(bytes), 0);
    writeLittleEndian(std::span<std::byte>(bytes), 2 + nameBytes, entry.price);
    return bytes;
}

std::optional<CatalogueEntry> decodeCatalogueRecord(std::span<const std::byte, kCatalogueRecordSize> bytes)
{
    std::optional<CountedText> name = readCountedText(bytes, 0, kProductNameLimit);
    if (!name)
        return std::nullopt;
    const float price = readLittleEndian<float>(bytes, 2 + name->storedBytes);
    // isfinite is needed for NaN: every comparison with NaN is false, so the magnitude test alone
    // would let it through.
    if (!std::isfinite(price) || std::fabs(static_cast<double>(price)) > kLargestStoredPrice)
        return std::nullopt;
    return CatalogueEntry{std::move(name->utf8), price};
}

std::optional<ViewStateRowBytes> encodeViewStateRow(const ViewStateRow& row)
{
    ViewStateRowBytes bytes{};
    const LedgerRecordBytes ledger = encodeLedgerRecord(row.ledgerRow);
    // The ledger half fills bytes 0-11, and the counted report text starts at 12.
    std::memcpy(bytes.data(), ledger.data(), ledger.size());
    if (!writeCountedText(bytes, 12, row.reportText, kViewRowTextLimit))
        return std::nullopt;
    const std::size_t textBytes = readLittleEndian<std::uint16_t>(std::span<const std::byte>(bytes), 12);
    // The fields follow the text. With the 20-byte maximum, the number sits at 34, the amount at
    // 36 and the count at 44, ending at 48 = kViewRowSize.
    writeLittleEndian(std::span<std::byte>(bytes), 14 + textBytes, row.reportNumber);
    // The amount is stored as its 64-bit count of ten-thousandths.
    writeLittleEndian(std::span<std::byte>(bytes), 16 + textBytes, row.reportAmount.tenThousandths());
    writeLittleEndian(std::span<std::byte>(bytes), 24 + textBytes, row.reportCount);
    return bytes;
}

ViewStateRow decodeViewStateRow(std::span<const std::byte, kViewRowSize> bytes)
{
    ViewStateRow row;
    row.ledgerRow = decodeLedgerRecord(bytes.first<kLedgerRecordSize>());
    std::optional<CountedText> text = readCountedText(bytes, 12, kViewRowTextLimit);
    if (!text)
        return row;
    const std::size_t n = text->storedBytes;
    row.reportText = std::move(text->utf8);
    row.reportNumber = readLittleEndian<std::int16_t>(bytes, 14 + n);
    row.reportAmount = Currency::fromTenThousandths(readLittleEndian<std::int64_t>(bytes, 16 + n));
    row.reportCount = readLittleEndian<std::int32_t>(bytes, 24 + n);
    return row;
}

ViewStateTailBytes encodeViewStateTail(const ViewStateTail& tail)
{
    ViewStateTailBytes bytes{};
    const std::span<std::byte> out(bytes);
    // ledgerPage sits at 0, the four report pages at 2-9 and reportKind at 12, so offsets 10-11
    // stay zero.
    writeLittleEndian(out, 0, tail.ledgerPage);
    for (std::size_t i = 0; i < tail.reportPages.size(); ++i)
        writeLittleEndian(out, 2 + 2 * i, tail.reportPages[i]);
    writeLittleEndian(out, 12, tail.reportKind);
    for (std::size_t i = 0; i < tail.sortDesc.size(); ++i) {
        // Directions and keys interleave in one loop: sortDesc fills 14-23 and sortKey fills
        // 24-33, ending at 34 = kViewTailSize.
        writeLittleEndian(out, 14 + 2 * i, tail.sortDesc[i]);
        writeLittleEndian(out, 24 + 2 * i, tail.sortKey[i]);
    }
    return bytes;
}

ViewStateTail decodeViewStateTail(std::span<const std::byte, kViewTailSize> bytes)
{
    ViewStateTail tail;
    tail.ledgerPage = readLittleEndian<std::int16_t>(bytes, 0);
    for (std::size_t i = 0; i < tail.reportPages.size(); ++i)
        tail.reportPages[i] = readLittleEndian<std::int16_t>(bytes, 2 + 2 * i);
    tail.reportKind = readLittleEndian<std::int16_t>(bytes, 12);
    for (std::size_t i = 0; i < tail.sortDesc.size(); ++i) {
        tail.sortDesc[i] = readLittleEndian<std::int16_t>(bytes, 14 + 2 * i);
        tail.sortKey[i] = readLittleEndian<std::int16_t>(bytes, 24 + 2 * i);
    }
    return tail;
}

bool isSoundLiveRecord(const LedgerRecord& record)
{
    // 1439 minutes is 23:59. Product 0 lies outside the catalogue's slots 1-511.
    return record.product >= 1 && record.product <= kCatalogueSlots && record.minute >= 0 && record.minute <= 1439
        && isLedgerDate(record.date);
}

} // namespace qinghe
