/*
 * Checks the fixed-size byte records used by the ledger, the settings file, the catalogue and the
 * view-state file, field by field at their byte offsets. Every multi-byte integer in these cases
 * is little-endian. Texts are a two-byte GBK length followed by the GBK bytes. Each encoder
 * refuses a value that does not fit its field, and each decoder turns damaged bytes into nothing
 * (or an empty report text) instead of reading past a field. Most cases give only the first bytes
 * of a record and let fixedBytes fill the rest with zeros.
 */
#include "storage/RecordCodecs.h"

#include "FileFixtures.h"
#include "storage/CalendarDate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace qinghe {
namespace {

using fixtures::bytesOf;
using fixtures::hex;

// Copies at most N bytes and zero-fills the rest of the array. A test can give just the head of a
// record; bytes beyond N are dropped.
template <std::size_t N>
std::array<std::byte, N> fixedBytes(const std::vector<std::byte>& bytes)
{
    std::array<std::byte, N> out{};
    std::memcpy(out.data(), bytes.data(), std::min(N, bytes.size()));
    return out;
}

// ---- ledger record ---------------------------------------------------------------------------

TEST(LedgerRecordCodecTest, ProductMinuteAndDateSitAtOffsetsZeroTwoAndFour)
{
    // Twelve bytes: the product as a two-byte integer at 0, the minute as a two-byte integer at 2,
    // and the day as an eight-byte double at 4. For example, 511 is stored as ff 01 and 1439 as 9f
    // 05.
    struct Case {
        LedgerRecord record;
        std::vector<std::byte> bytes;
    };
    // In the third case -1 is stored as ff ff in two's complement. The double 1.0 ends in f0 3f
    // because the double is stored low byte first.
    const Case cases[] = {
        // 9999-12-31, the deletion mark.
        {{511, 1439, 2958465.0}, bytesOf({0xff, 0x01, 0x9f, 0x05, 0x00, 0x00, 0x00, 0x80, 0x40, 0x92, 0x46, 0x41})},
        // 2025-01-01 is day 45658.
        {{0x0102, 0x0304, 45658.0}, bytesOf({0x02, 0x01, 0x04, 0x03, 0x00, 0x00, 0x00, 0x00, 0x40, 0x4b, 0xe6, 0x40})},
        {{-1, -1, 1.0}, bytesOf({0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf0, 0x3f})},
        {{0, 0, 0.0}, std::vector<std::byte>(12)},
    };
    for (const Case& c : cases) {
        const LedgerRecordBytes encoded = encodeLedgerRecord(c.record);
        EXPECT_EQ(hex(encoded), hex(c.bytes)) << c.record.product;
        EXPECT_EQ(decodeLedgerRecord(fixedBytes<kLedgerRecordSize>(c.bytes)), c.record) << c.record.product;
    }
}

TEST(LedgerRecordCodecTest, DeletionMarkDayIsTheLastDayOfYear9999)
{
    // The constant equals the day civilFromDay turns into 9999-12-31, so a record carrying it
    // falls on the last day of that year.
    EXPECT_EQ(kDeletionMarkDay, 2958465);
    const CivilDate date = civilFromDay(kDeletionMarkDay);
    EXPECT_EQ(date.year, 9999);
    EXPECT_EQ(date.month, 12U);
    EXPECT_EQ(date.day, 31U);
}

// ---- settings header -------------------------------------------------------------------------

TEST(SettingsHeaderCodecTest, CountReservedByteAndFlagsAreReadFromOffsetsZeroFourEightAndTwelve)
{
    // Bytes 0 to 3 hold the count low byte first, so 03 02 01 00 reads as 0x010203. Byte 4 is the
    // reserved byte. Bytes 5 to 7 are not read into the header.
    const auto header = decodeSettingsHeader(fixedBytes<kSettingsHeaderSize>(bytesOf({
        0x03, 0x02, 0x01, 0x00, // live count
        0x7f,                   // reserved
        0xaa, 0xbb, 0xcc,       // unused
        0x01, 0x00, 0x00, 0x00, // others may record
        0x00, 0x00, 0x00, 0x00, // others may delete
    })));
    EXPECT_EQ(header.liveCount, 0x010203);
    EXPECT_EQ(header.reserved, 0x7f);
    EXPECT_EQ(header.allowRecordFlag, 1);
    EXPECT_EQ(header.allowDeleteFlag, 0);
}

TEST(SettingsHeaderCodecTest, AFlagIsAllowedOnlyWhenItsFourBytesReadExactlyOne)
{
    struct Case {
        const char* what;
        std::vector<std::byte> flagBytes; // offsets 8 to 15
        bool recordAllowed;
        bool deleteAllowed;
    };
    // A flag is allowed only when its four bytes read exactly 1. A nonzero byte at offset 11 makes
    // the record flag 0x80000001. In the "two" case the record flag is 2 and the delete flag reads
    // 0x0101, which is 257. In "minus one" the flags are -1 and 0xffff.
    const Case cases[] = {
        {"both ticked", bytesOf({1, 0, 0, 0, 1, 0, 0, 0}), true, true},
        {"both clear", bytesOf({0, 0, 0, 0, 0, 0, 0, 0}), false, false},
        {"non-zero byte at offset 10", bytesOf({1, 0, 1, 0, 1, 0, 0, 0}), false, true},
        {"non-zero byte at offset 14", bytesOf({1, 0, 0, 0, 1, 0, 1, 0}), true, false},
        {"non-zero byte at offset 11", bytesOf({1, 0, 0, 0x80, 1, 0, 0, 0}), false, true},
        {"minus one", bytesOf({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0, 0}), false, false},
        {"two", bytesOf({2, 0, 0, 0, 1, 1, 0, 0}), false, false},
    };
    for (const Case& c : cases) {
        // Eight zero bytes come first so that the flag bytes land at offsets 8 to 15.
        std::vector<std::byte> bytes(8);
        bytes.insert(bytes.end(), c.flagBytes.begin(), c.flagBytes.end());
        const SettingsHeader header = decodeSettingsHeader(fixedBytes<kSettingsHeaderSize>(bytes));
        EXPECT_EQ(permissionAllowed(header.allowRecordFlag), c.recordAllowed) << c.what;
        EXPECT_EQ(permissionAllowed(header.allowDeleteFlag), c.deleteAllowed) << c.what;
    }
}

TEST(SettingsHeaderCodecTest, CountIsFourBytesAndAFlagTwo)
{
    // 100000 is 0x186a0, written low byte first as a0 86 01 00. A permission flag is encoded in
    // two bytes, though decoding reads four.
    EXPECT_EQ(hex(encodeLiveCount(100000)), "a0 86 01 00");
    EXPECT_EQ(hex(encodeLiveCount(0)), "00 00 00 00");
    EXPECT_EQ(hex(encodePermissionFlag(1)), "01 00");
    EXPECT_EQ(hex(encodePermissionFlag(0)), "00 00");
    EXPECT_EQ(kAllowRecordFlagOffset, 8U);
    EXPECT_EQ(kAllowDeleteFlagOffset, 12U);
    EXPECT_EQ(settingsRecordOffset(kAdminPasswordRecord), 24U);
    EXPECT_EQ(settingsRecordOffset(kAccessPasswordRecord), 48U);
    EXPECT_EQ(settingsRecordOffset(kWindowTitleRecord), 72U);
}

// ---- settings counted texts ------------------------------------------------------------------

TEST(SettingsTextCodecTest, TextIsItsGbkLengthThenItsGbkBytesThenZeros)
{
    // A text takes 24 bytes: a two-byte GBK byte length, the GBK bytes, then zeros. That leaves at
    // most 22 bytes for the text.
    struct Case {
        const char* text;
        std::vector<std::byte> head; // the rest of the 24 bytes is zero
    };
    const Case cases[] = {
        {"青禾账簿", bytesOf({0x08, 0x00, 0xc7, 0xe0, 0xba, 0xcc, 0xd5, 0xcb, 0xb2, 0xbe})},
        {"fcbPIYD5210", bytesOf({0x0b, 0x00, 'f', 'c', 'b', 'P', 'I', 'Y', 'D', '5', '2', '1', '0'})},
        {"a苹", bytesOf({0x03, 0x00, 'a', 0xc6, 0xbb})},
        {"", bytesOf({0x00, 0x00})},
        // Eleven Chinese characters fill the field exactly.
        {"一二三四五六七八九十百",
         bytesOf({0x16, 0x00, 0xd2, 0xbb, 0xb6, 0xfe, 0xc8, 0xfd, 0xcb, 0xc4, 0xce, 0xe5, 0xc1, 0xf9, 0xc6, 0xdf, 0xb0,
                  0xcb, 0xbe, 0xc5, 0xca, 0xae, 0xb0, 0xd9})},
    };
    for (const Case& c : cases) {
        const std::optional<SettingsRecordBytes> encoded = encodeSettingsText(c.text);
        ASSERT_TRUE(encoded) << c.text;
        EXPECT_EQ(hex(*encoded), hex(fixedBytes<kSettingsRecordSize>(c.head))) << c.text;
        EXPECT_EQ(decodeSettingsText(*encoded), std::optional<std::string>(c.text)) << c.text;
    }
}

// The limit counts GBK bytes, not characters. 22 ASCII bytes are accepted, but 23 bytes are
// refused even when eleven of them come from Chinese characters.
TEST(SettingsTextCodecTest, TextThatDoesNotFitTwentyTwoGbkBytesIsRefused)
{
    const char* const refused[] = {
        "12345678901234567890123",  // 23 ASCII bytes
        "一二三四五六七八九十百千", // 12 Chinese characters, 24 bytes
        "一二三四五六七八九十1百",  // 23 bytes
        "密码😀",                   // GBK has no emoji
        "한국",                     // nor Hangul
        "\xff\xfe",                 // not UTF-8 at all
    };
    for (const char* text : refused)
        EXPECT_FALSE(encodeSettingsText(text)) << text;
    EXPECT_TRUE(encodeSettingsText("1234567890123456789012"));
}

TEST(SettingsTextCodecTest, DamagedStoredTextDecodesAsNothing)
{
    struct Case {
        const char* what;
        std::vector<std::byte> head;
    };
    // A stored length over 22 (0x17 is 23) is refused. So are bytes inside the length that are not
    // whole GBK characters. In the "cut off" case, length 3 covers c6 bb b9, and the character
    // that b9 starts needs a byte outside the length.
    const Case cases[] = {
        {"length 23", bytesOf({0x17, 0x00})},
        {"length 256", bytesOf({0x00, 0x01})},
        {"length 65535", bytesOf({0xff, 0xff})},
        {"a lead byte alone", bytesOf({0x01, 0x00, 0x81})},
        {"a lead byte cut off by the length", bytesOf({0x03, 0x00, 0xc6, 0xbb, 0xb9, 0xfb})},
        {"a lead byte followed by a control character", bytesOf({0x02, 0x00, 0xc6, 0x0a})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeSettingsText(fixedBytes<kSettingsRecordSize>(c.head)), std::nullopt) << c.what;
}

// ---- catalogue record ------------------------------------------------------------------------

TEST(CatalogueRecordCodecTest, PriceFollowsTheNameWithoutAGap)
{
    struct Case {
        CatalogueEntry entry;
        std::vector<std::byte> head; // the rest of the 64 bytes is zero
    };
    // A 64-byte record: a two-byte name length, the GBK name, and then the four-byte float price
    // directly after the name, with no alignment gap. With the two-byte name "a", the price starts
    // at offset 3.
    const Case cases[] = {
        {{"苹果", 3.5F}, bytesOf({0x04, 0x00, 0xc6, 0xbb, 0xb9, 0xfb, 0x00, 0x00, 0x60, 0x40})},
        {{"工资", -20.0F}, bytesOf({0x04, 0x00, 0xb9, 0xa4, 0xd7, 0xca, 0x00, 0x00, 0xa0, 0xc1})},
        {{"a", 12.25F}, bytesOf({0x01, 0x00, 'a', 0x00, 0x00, 0x44, 0x41})},
        {{"", 3.5F}, bytesOf({0x00, 0x00, 0x00, 0x00, 0x60, 0x40})},
    };
    for (const Case& c : cases) {
        const std::optional<CatalogueRecordBytes> encoded = encodeCatalogueRecord(c.entry);
        ASSERT_TRUE(encoded) << c.entry.name;
        EXPECT_EQ(hex(*encoded), hex(fixedBytes<kCatalogueRecordSize>(c.head))) << c.entry.name;
        EXPECT_EQ(decodeCatalogueRecord(*encoded), c.entry) << c.entry.name;
    }
}

TEST(CatalogueRecordCodecTest, NameMayFillFiftyEightBytesAndNoMore)
{
    // 2 + 58 + 4 = 64, so a 58-byte name puts the price in the last four bytes. The length 58 is
    // stored as 3a 00.
    const CatalogueEntry longest{std::string(58, 'x'), -1.5F};
    const std::optional<CatalogueRecordBytes> encoded = encodeCatalogueRecord(longest);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(hex(std::span(*encoded).first(2)), "3a 00");
    EXPECT_EQ(hex(std::span(*encoded).subspan(60)), "00 00 c0 bf"); // the price takes the last four bytes
    EXPECT_EQ(decodeCatalogueRecord(*encoded), longest);

    // One byte over 58 is refused, and so are thirty Chinese characters, which make 60 GBK bytes.
    EXPECT_FALSE(encodeCatalogueRecord({std::string(59, 'x'), 1.0F}));
    EXPECT_FALSE(encodeCatalogueRecord({"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", 1.0F})); // 60 bytes
    EXPECT_FALSE(encodeCatalogueRecord({"苹果😀", 1.0F}));
}

TEST(CatalogueRecordCodecTest, DamagedRecordDecodesAsNothing)
{
    // Puts the float's four raw bytes directly after the given head, which is where the decoder
    // looks for the price after a name of that length.
    const auto withPrice = [](std::vector<std::byte> head, float price) {
        const std::size_t at = head.size();
        head.resize(at + 4);
        std::memcpy(head.data() + at, &price, 4);
        return head;
    };
    struct Case {
        const char* what;
        std::vector<std::byte> head;
    };
    // Names longer than 58 bytes or not valid GBK are refused. So is a price that is NaN,
    // infinite, or beyond the limits that follow.
    const Case cases[] = {
        {"name length 59", bytesOf({0x3b, 0x00})},
        {"name length 65535", bytesOf({0xff, 0xff})},
        {"name not GBK", withPrice(bytesOf({0x02, 0x00, 0x81, 0x20}), 1.0F)},
        {"name cut inside a character", withPrice(bytesOf({0x01, 0x00, 0xc6}), 1.0F)},
        {"price not a number", withPrice(bytesOf({0x02, 0x00, 'a', 'b'}), std::numeric_limits<float>::quiet_NaN())},
        {"price infinite", withPrice(bytesOf({0x00, 0x00}), std::numeric_limits<float>::infinity())},
        {"price minus infinity", withPrice(bytesOf({0x00, 0x00}), -std::numeric_limits<float>::infinity())},
        {"price beyond any amount a day can sum", withPrice(bytesOf({0x00, 0x00}), 1e12F)},
        // The editor stores at most ten million either way; 9.99e9 in a full ledger overflows.
        {"price beyond what the editor stores", withPrice(bytesOf({0x00, 0x00}), 9.99e9F)},
        {"expense beyond what the editor stores", withPrice(bytesOf({0x00, 0x00}), -10000001.0F)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeCatalogueRecord(fixedBytes<kCatalogueRecordSize>(c.head)), std::nullopt) << c.what;
    // -1e7 still decodes while -10000001 does not, so ten million in magnitude is the last expense
    // accepted.
    EXPECT_TRUE(decodeCatalogueRecord(fixedBytes<kCatalogueRecordSize>(withPrice(bytesOf({0x00, 0x00}), -1e7F))));
}

// ---- view-state row and tail ------------------------------------------------------------------

TEST(ViewStateRowCodecTest, ReportFieldsFollowTheTextWithoutAGap)
{
    // A 48-byte row: the 12-byte ledger record, a two-byte text length n, the text, then a
    // two-byte number at 14 + n, an eight-byte amount at 16 + n and a four-byte count at 24 + n.
    // Here n is 14, so the count ends at byte 42 and six bytes stay unused.
    ViewStateRow row;
    row.ledgerRow = {7, 570, 45658.0};
    row.reportText = "2025年01月02日"; // 14 GBK bytes
    row.reportNumber = 12;
    row.reportAmount = Currency::fromTenThousandths(12345000); // 1234.5
    row.reportCount = 42;
    const std::optional<ViewStateRowBytes> encoded = encodeViewStateRow(row);
    ASSERT_TRUE(encoded);
    // The amount is stored as its count of ten-thousandths: 12345000 is 0xbc5ea8, written low byte
    // first. The count 42 is 0x2a.
    const std::vector<std::byte> expected = bytesOf({
        0x07, 0x00, 0x3a, 0x02, 0x00, 0x00, 0x00, 0x00, 0x40, 0x4b, 0xe6, 0x40, // ledger row
        0x0e, 0x00,                                                             // text length
        '2', '0', '2', '5', 0xc4, 0xea, '0', '1', 0xd4, 0xc2, '0', '2', 0xc8, 0xd5,
        0x0c, 0x00,                                     // number at 14 + n
        0xa8, 0x5e, 0xbc, 0x00, 0x00, 0x00, 0x00, 0x00, // amount at 16 + n
        0x2a, 0x00, 0x00, 0x00,                         // count at 24 + n
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00,             // unused
    });
    EXPECT_EQ(hex(*encoded), hex(expected));
    EXPECT_EQ(decodeViewStateRow(*encoded), row);
}

TEST(ViewStateRowCodecTest, TwentyByteTextFillsTheRowToItsLastByte)
{
    // 14 + 20 + 14 = 48, so a 20-byte text is the longest that fits, and a 21-byte text is
    // refused.
    ViewStateRow row;
    row.ledgerRow = {0, -1, 2958465.0};
    row.reportText = "一二三四五六七八九十";
    row.reportNumber = -2;
    row.reportAmount = Currency::fromTenThousandths(-5000);
    row.reportCount = -1;
    const std::optional<ViewStateRowBytes> encoded = encodeViewStateRow(row);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(hex(std::span(*encoded).first(14)), "00 00 ff ff 00 00 00 80 40 92 46 41 14 00");
    // From offset 34: fe ff is the number -2, 78 ec and six ff bytes are -5000 ten-thousandths,
    // and four ff bytes are the count -1.
    EXPECT_EQ(hex(std::span(*encoded).subspan(34)), "fe ff 78 ec ff ff ff ff ff ff ff ff ff ff");
    EXPECT_EQ(decodeViewStateRow(*encoded), row);

    row.reportText = "一二三四五六七八九十1";
    EXPECT_FALSE(encodeViewStateRow(row));
    row.reportText = "😀";
    EXPECT_FALSE(encodeViewStateRow(row));
}

TEST(ViewStateRowCodecTest, DamagedTextReadsAsAnEmptyReportRowButKeepsTheLedgerRow)
{
    // Length 0x15 (21) is over the 20-byte text limit, and 81 20 is not a GBK character. In both
    // cases only the report part is dropped, and the ledger row still decodes.
    for (const std::vector<std::byte>& text : {bytesOf({0x15, 0x00}), bytesOf({0x02, 0x00, 0x81, 0x20})}) {
        std::vector<std::byte> bytes = bytesOf({0x05, 0x00, 0x3a, 0x02, 0x00, 0x00, 0x00, 0x00, 0x40, 0x4b, 0xe6, 0x40});
        bytes.insert(bytes.end(), text.begin(), text.end());
        const ViewStateRow row = decodeViewStateRow(fixedBytes<kViewRowSize>(bytes));
        EXPECT_EQ(row.ledgerRow, (LedgerRecord{5, 570, 45658.0})) << hex(text);
        EXPECT_EQ(row.reportText, "") << hex(text);
    }
}

TEST(ViewStateTailCodecTest, EveryValueSitsAtItsFileOffset)
{
    // The tail is 34 bytes from file offset 1440. Every value takes two bytes low byte first: the
    // ledger page at 1440, four report pages from 1442, an unused slot at 1450, the report kind at
    // 1452, five sort directions from 1454 and five sort keys from 1464.
    ViewStateTail tail;
    tail.ledgerPage = 0x0102;
    tail.reportPages = {0x0304, 0x0506, 0x0708, 0x090a};
    tail.reportKind = 6;
    tail.sortDesc = {1, 0, 1, 0, -1};
    tail.sortKey = {0x0b0c, 2, 3, 4, 5};

    struct Slot {
        std::size_t fileOffset;
        int low;
        int high;
    };
    const Slot slots[] = {
        {1440, 0x02, 0x01}, {1442, 0x04, 0x03}, {1444, 0x06, 0x05}, {1446, 0x08, 0x07}, {1448, 0x0a, 0x09},
        {1450, 0x00, 0x00}, // never written
        {1452, 0x06, 0x00}, {1454, 0x01, 0x00}, {1456, 0x00, 0x00}, {1458, 0x01, 0x00}, {1460, 0x00, 0x00},
        {1462, 0xff, 0xff}, {1464, 0x0c, 0x0b}, {1466, 0x02, 0x00}, {1468, 0x03, 0x00}, {1470, 0x04, 0x00},
        {1472, 0x05, 0x00},
    };
    ASSERT_EQ(kViewTailOffset, 1440U);
    ASSERT_EQ(kViewStateFileSize, 1474U);
    // The expected bytes are built from the file offsets minus kViewTailOffset, so each slot is
    // checked where it lies in the whole file.
    std::vector<std::byte> expected(kViewTailSize);
    for (const Slot& slot : slots) {
        expected[slot.fileOffset - kViewTailOffset] = static_cast<std::byte>(slot.low);
        expected[slot.fileOffset - kViewTailOffset + 1] = static_cast<std::byte>(slot.high);
    }
    const ViewStateTailBytes encoded = encodeViewStateTail(tail);
    EXPECT_EQ(hex(encoded), hex(expected));
    EXPECT_EQ(decodeViewStateTail(encoded), tail);

    // Whatever an older program left in the unused slot is not read.
    ViewStateTailBytes withNoise = encoded;
    // Indexes 10 and 11 are file offsets 1450 and 1451, the unused slot, so changing them must not
    // change the decoded tail.
    withNoise[10] = std::byte{0x55};
    withNoise[11] = std::byte{0xaa};
    EXPECT_EQ(decodeViewStateTail(withNoise), tail);
}

} // namespace
} // namespace qinghe
