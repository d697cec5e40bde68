/*
 * Checks that loadCatalogue turns catalogue bytes into slots. Each damaged record loads as an
 * empty slot and a partial last record is ignored. The file-based overload must read the program
 * folder without writing to it. CatalogueFile builds whole files record by record,
 * catalogueWithDamage mixes sound and damaged slots, and expectCatalogueWithDamageLoaded holds the
 * outcome both the byte and the file tests must match. A missing file loads empty and is created
 * only by a later createMissingCatalogue call.
 */
#include "catalogue/CatalogueLoad.h"

#include "FileFixtures.h"
#include "ScriptedFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>

namespace qinghe {
namespace {

using fixtures::bytesOf;

// A full catalogue file with the given slots filled; every other slot stays zero, an empty name.
class CatalogueFile {
public:
    // Zero-filled, so every slot not written loads as an empty name with price 0.
    CatalogueFile() : bytes_(kCatalogueRecordSize * kCatalogueSlots) {}

    // A name the record cannot encode fails the expectation and leaves the slot zero, while the
    // chain of calls goes on.
    CatalogueFile& put(int slot, const CatalogueEntry& entry)
    {
        const std::optional<CatalogueRecordBytes> record = encodeCatalogueRecord(entry);
        EXPECT_TRUE(record) << entry.name;
        if (record)
            std::memcpy(at(slot), record->data(), record->size());
        return *this;
    }
    // Copies raw leading bytes over the slot's record, to build layouts encodeCatalogueRecord
    // would never produce.
    CatalogueFile& putRaw(int slot, const std::vector<std::byte>& head)
    {
        std::memcpy(at(slot), head.data(), head.size());
        return *this;
    }
    // Writes the float's native bytes at the given byte offset inside the slot's record.
    CatalogueFile& putPrice(int slot, std::size_t offset, float price)
    {
        std::memcpy(at(slot) + offset, &price, sizeof price);
        return *this;
    }
    const std::vector<std::byte>& bytes() const { return bytes_; }

private:
    // Slots count from 1: slot 1 starts at byte 0 and slot 511 starts 510 record sizes in.
    std::byte* at(int slot) { return bytes_.data() + static_cast<std::size_t>(slot - 1) * kCatalogueRecordSize; }
    std::vector<std::byte> bytes_;
};

// Slots 2 to 4 are damaged, each in its own way; slot 5 shows that a negative price is sound.
CatalogueFile catalogueWithDamage()
{
    CatalogueFile file;
    file.put(1, {"苹果", 3.5F})
        .putRaw(2, bytesOf({0x3b, 0x00}))                                  // name longer than its field
        .putRaw(3, bytesOf({0x02, 0x00, 0x81, 0x20}))                      // name not GBK
        .putPrice(3, 4, 1.0F)
        .putRaw(4, bytesOf({0x02, 0x00, 'a', 'b'}))                        // price not a number
        .putPrice(4, 4, std::numeric_limits<float>::quiet_NaN())
        .put(5, {"工资", -20.0F})
        .put(511, {"最后一个", 0.5F});
    return file;
}

void expectCatalogueWithDamageLoaded(const Catalogue& products)
{
    EXPECT_EQ(products[1].name, "苹果");
    EXPECT_EQ(products[1].price, 3.5F);
    for (const int damaged : {2, 3, 4}) {
        EXPECT_EQ(products[static_cast<std::size_t>(damaged)].name, "") << damaged;
        EXPECT_EQ(products[static_cast<std::size_t>(damaged)].price, 0.0F) << damaged;
    }
    EXPECT_EQ(products[5].name, "工资");
    EXPECT_EQ(products[5].price, -20.0F);
    EXPECT_EQ(products[511].name, "最后一个");
    // Index 0 has no record in the file and stays empty.
    EXPECT_EQ(products[0].name, "");
    EXPECT_EQ(products[0].price, 0.0F);
}

TEST(CatalogueLoadTest, DamagedRecordLoadsAsAnEmptySlot)
{
    Catalogue products{};
    products[3] = {"旧的", 9.0F}; // nothing from before survives a load
    loadCatalogue(catalogueWithDamage().bytes(), products);
    expectCatalogueWithDamageLoaded(products);
}

TEST(CatalogueLoadTest, ShortFileLeavesTheSlotsPastItsEndEmpty)
{
    const CatalogueFile full = CatalogueFile().put(1, {"苹果", 3.5F}).put(2, {"梨", 2.0F}).put(3, {"桃", 4.0F});
    // Lengths of 0, exactly two records, and two records plus 40 bytes of the third. A record cut
    // short is not loaded, so slot 3 stays empty in every case.
    for (const std::size_t length : {std::size_t{0}, 2 * kCatalogueRecordSize, 2 * kCatalogueRecordSize + 40}) {
        Catalogue products{};
        loadCatalogue(std::span(full.bytes()).first(length), products);
        EXPECT_EQ(products[1].name, length > 0 ? "苹果" : "") << length;
        EXPECT_EQ(products[2].name, length > 0 ? "梨" : "") << length;
        EXPECT_EQ(products[3].name, "") << length;
    }
}

// Each test gets a temporary program folder with a mirror folder inside it, and a scripted
// platform that records attempted writes.
class CatalogueFileTest : public ::testing::Test {
protected:
    fixtures::TempFolder folder;
    DataFolders folders{folder.path(), folder.path() + "/mirror"};
    fixtures::Scripted scripted;
};

TEST_F(CatalogueFileTest, DamagedFileIsLoadedWithoutBeingChanged)
{
    const std::vector<std::byte> bytes = catalogueWithDamage().bytes();
    fixtures::writeWholeFile(folders.programFile(kCatalogueFileName), bytes);
    Catalogue products{};
    loadCatalogue(scripted.platform, folders, products);
    expectCatalogueWithDamageLoaded(products);
    // Loading a damaged file must not try to rewrite it, and its bytes must still match the ones
    // written.
    EXPECT_TRUE(scripted.world.writesTried.empty());
    EXPECT_EQ(fixtures::readWholeFile(folders.programFile(kCatalogueFileName)), bytes);
}

TEST_F(CatalogueFileTest, MissingFileLoadsEmptyAndIsMadeOnlyWhenTheStartIsAccepted)
{
    Catalogue products{};
    products[1] = {"旧的", 9.0F};
    // The old slot 1 entry is cleared even though no file exists, and loading does not create the
    // file.
    EXPECT_TRUE(loadCatalogue(scripted.platform, folders, products).missing);
    EXPECT_FALSE(std::filesystem::exists(folders.programFile(kCatalogueFileName)));
    // Creating the file afterwards makes it empty and readable and writable by its owner only.
    createMissingCatalogue(scripted.platform, folders);
    EXPECT_EQ(std::filesystem::file_size(folders.programFile(kCatalogueFileName)), 0U);
    EXPECT_EQ(fixtures::permissionBits(folders.programFile(kCatalogueFileName)), 0600U);
    for (const Product& product : products) {
        EXPECT_EQ(product.name, "");
        EXPECT_EQ(product.price, 0.0F);
    }
}

} // namespace
} // namespace qinghe
