#include "catalogue/Barcode.h"
#include "storage/BarcodeFile.h"

#include "FileFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace qinghe {
namespace {

using fixtures::bytesOf;

TEST(BarcodeTest, CodesAreOneToThirtyTwoPrintableAsciiAndStoreCodesCarryTheirCheckDigit)
{
    struct Case {
        std::string code;
        bool accepted;
    };
    const Case cases[] = {
        {"6901234567892", true},           // EAN-13
        {"6901234567893", false},          // EAN-13, last digit mistyped
        {"6901234567829", false},          // EAN-13, two digits swapped
        {"036000291452", true},            // UPC-A
        {"036000291453", false},           // UPC-A, wrong check digit
        {"12345678", true},                // EAN-8 and other lengths are not checked
        {"A", true},
        {"ab-12/ X+%", true},              // Code 128 holds lower case, blanks and signs
        {std::string(32, '7'), true},
        {std::string(33, '7'), false},
        {"", false},
        {"苹果", false},
        {"６９０", false},                 // full-width digits
        {"12\t34", false},
        {"69012345678A2", true},           // thirteen characters, not all digits: no check digit
    };
    for (const Case& c : cases)
        EXPECT_EQ(!barcodeProblem(c.code).has_value(), c.accepted) << c.code;
}

TEST(BarcodeTest, AWrongCheckDigitIsNamedInItsMessage)
{
    const std::optional<std::string> problem = barcodeProblem("6901234567893");
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("6901234567893"), std::string::npos);
    EXPECT_NE(problem->find("校验位"), std::string::npos);
}

TEST(BarcodeTest, BlanksAroundATypedCodeAreNotPartOfIt)
{
    EXPECT_EQ(trimmedBarcode("  6901234567892\t"), "6901234567892");
    EXPECT_EQ(trimmedBarcode("A B"), "A B");
    EXPECT_EQ(trimmedBarcode(" \t "), "");
}

TEST(BarcodeTest, TheOwnerOfACodeIsAnotherSlotThanTheOneEdited)
{
    Barcodes barcodes{};
    barcodes[7] = "ABC";
    EXPECT_EQ(barcodeOwner(barcodes, "ABC", 3), 7);
    EXPECT_EQ(barcodeOwner(barcodes, "ABC", 7), std::nullopt);
    EXPECT_EQ(barcodeOwner(barcodes, "abc", 3), std::nullopt);
}

TEST(BarcodeTest, RecordIsACountedAsciiTextInThirtyFourBytes)
{
    const std::optional<BarcodeRecordBytes> record = encodeBarcodeRecord("A1");
    ASSERT_TRUE(record);
    BarcodeRecordBytes expected{};
    expected[0] = std::byte{2};
    expected[2] = std::byte{'A'};
    expected[3] = std::byte{'1'};
    EXPECT_EQ(*record, expected);
    EXPECT_EQ(decodeBarcodeRecord(*record), "A1");
    EXPECT_EQ(decodeBarcodeRecord(BarcodeRecordBytes{}), "");
    EXPECT_FALSE(encodeBarcodeRecord(std::string(33, 'x')));
}

// A record's length field and text as they lie in the file, whether they agree or not.
std::vector<std::byte> counted(int length, std::string_view text)
{
    std::vector<std::byte> bytes = bytesOf({length, 0});
    const std::vector<std::byte> tail = bytesOf(text);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// A whole barcode file with the given records; slots not given stay zero, no code.
std::vector<std::byte> barcodeFile(std::initializer_list<std::pair<int, std::vector<std::byte>>> records, std::size_t slots = 511)
{
    std::vector<std::byte> file(slots * kBarcodeRecordSize);
    for (const auto& [slot, bytes] : records)
        std::memcpy(file.data() + barcodeRecordOffset(slot), bytes.data(), bytes.size());
    return file;
}

TEST(BarcodeTest, LoadingNamesEveryDamagedRecordAndKeepsTheSoundOnes)
{
    const BarcodeLoad load = loadBarcodes(barcodeFile({
        {1, counted(13, "6901234567892")},
        {2, counted(33, "")},               // longer than the record holds
        {3, counted(2, "A\x01")},           // a control character
        {4, counted(13, "6901234567893")},  // a check digit that never scans
        {5, counted(13, "6901234567892")},  // the code of slot 1 again
        {6, counted(3, " AB")},             // a blank no box would have stored
        {511, counted(1, "Z")},
    }));
    EXPECT_EQ(load.damagedSlots, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(load.barcodes[1], "6901234567892");
    EXPECT_EQ(load.barcodes[5], "");
    EXPECT_EQ(load.barcodes[511], "Z");
    const std::string message = damagedBarcodesMessage(load.damagedSlots);
    EXPECT_NE(message.find("tm.dat 中第 2、3、4、5、6 号商品"), std::string::npos) << message;
}

TEST(BarcodeTest, AFileEndingInsideARecordKeepsTheCodeItHolds)
{
    // Slot 2's record stops right after its code, as a file written by hand or cut short does.
    std::vector<std::byte> file = barcodeFile({{1, counted(1, "A")}, {2, counted(4, "A-17")}}, 2);
    file.resize(barcodeRecordOffset(2) + 6);
    const BarcodeLoad load = loadBarcodes(file);
    EXPECT_EQ(load.barcodes[1], "A");
    EXPECT_EQ(load.barcodes[2], "A-17");
    EXPECT_EQ(load.barcodes[3], "");
    EXPECT_TRUE(load.damagedSlots.empty());
    EXPECT_TRUE(loadBarcodes({}).damagedSlots.empty());
}

} // namespace
} // namespace qinghe
