#include "catalogue/CatalogueLoad.h"

#include "../storage/FileTestSupport.h"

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
    CatalogueFile() : bytes_(kCatalogueRecordSize * kCatalogueSlots) {}

    CatalogueFile& put(int slot, const CatalogueEntry& entry)
    {
        const std::optional<CatalogueRecordBytes> record = encodeCatalogueRecord(entry);
        EXPECT_TRUE(record) << entry.name;
        if (record)
            std::memcpy(at(slot), record->data(), record->size());
        return *this;
    }
    CatalogueFile& putRaw(int slot, const std::vector<std::byte>& head)
    {
        std::memcpy(at(slot), head.data(), head.size());
        return *this;
    }
    CatalogueFile& putPrice(int slot, std::size_t offset, float price)
    {
        std::memcpy(at(slot) + offset, &price, sizeof price);
        return *this;
    }
    const std::vector<std::byte>& bytes() const { return bytes_; }

private:
    std::byte* at(int slot) { return bytes_.data() + static_cast<std::size_t>(slot - 1) * kCatalogueRecordSize; }
    std::vector<std::byte> bytes_;
};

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

void expectCatalogueWithDamageLoaded(const MainState& state)
{
    EXPECT_EQ(state.Products[1].name, "苹果");
    EXPECT_EQ(state.Products[1].price, 3.5F);
    for (const int damaged : {2, 3, 4}) {
        EXPECT_EQ(state.Products[static_cast<std::size_t>(damaged)].name, "") << damaged;
        EXPECT_EQ(state.Products[static_cast<std::size_t>(damaged)].price, 0.0F) << damaged;
    }
    EXPECT_EQ(state.Products[5].name, "工资");
    EXPECT_EQ(state.Products[5].price, -20.0F);
    EXPECT_EQ(state.Products[511].name, "最后一个");
    EXPECT_EQ(state.Products[0].name, "");
    EXPECT_EQ(state.Products[0].price, 0.0F);
}

TEST(CatalogueLoadTest, DamagedRecordLoadsAsAnEmptySlot)
{
    MainState state;
    state.Products[3] = {"旧的", 9.0F}; // nothing from before survives a load
    loadCatalogue(catalogueWithDamage().bytes(), state);
    expectCatalogueWithDamageLoaded(state);
}

TEST(CatalogueLoadTest, ShortFileLeavesTheSlotsPastItsEndEmpty)
{
    const CatalogueFile full = CatalogueFile().put(1, {"苹果", 3.5F}).put(2, {"梨", 2.0F}).put(3, {"桃", 4.0F});
    for (const std::size_t length : {std::size_t{0}, 2 * kCatalogueRecordSize, 2 * kCatalogueRecordSize + 40}) {
        MainState state;
        loadCatalogue(std::span(full.bytes()).first(length), state);
        EXPECT_EQ(state.Products[1].name, length > 0 ? "苹果" : "") << length;
        EXPECT_EQ(state.Products[2].name, length > 0 ? "梨" : "") << length;
        EXPECT_EQ(state.Products[3].name, "") << length;
    }
}

class CatalogueFileTest : public ::testing::Test {
protected:
    fixtures::TempFolder folder;
    DataFolders folders{folder.path(), folder.path() + "/mirror"};
    fixtures::FilePlatform platform;
};

TEST_F(CatalogueFileTest, DamagedFileIsLoadedWithoutBeingChanged)
{
    const std::vector<std::byte> bytes = catalogueWithDamage().bytes();
    fixtures::writeWholeFile(folders.programFile(kCatalogueFileName), bytes);
    MainState state;
    loadCatalogue(platform, folders, state);
    expectCatalogueWithDamageLoaded(state);
    EXPECT_TRUE(platform.writeLog.empty());
    EXPECT_EQ(fixtures::readWholeFile(folders.programFile(kCatalogueFileName)), bytes);
}

TEST_F(CatalogueFileTest, MissingFileIsCreatedEmptyAndEverySlotIsEmpty)
{
    MainState state;
    state.Products[1] = {"旧的", 9.0F};
    loadCatalogue(platform, folders, state);
    EXPECT_TRUE(std::filesystem::exists(folders.programFile(kCatalogueFileName)));
    EXPECT_EQ(std::filesystem::file_size(folders.programFile(kCatalogueFileName)), 0U);
    for (const Product& product : state.Products) {
        EXPECT_EQ(product.name, "");
        EXPECT_EQ(product.price, 0.0F);
    }
}

TEST(CatalogueItemTest, CatalogueListShowsNameTwoBlanksAndThePrice)
{
    struct Case {
        Product product;
        const char* item;
    };
    const Case cases[] = {
        {{"苹果", 3.5F}, "苹果  ￥3.50"},
        {{"工资", -20.0F}, "工资  ￥-20.00"},
        {{"", 0.0F}, "  ￥0.00"},
        {{"糖", 0.125F}, "糖  ￥0.13"},
        {{"大件", 9999999.0F}, "大件  ￥9999999.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalogueListItem(c.product), c.item) << c.item;
}

TEST(CatalogueItemTest, ProductChooserHidesTheSlotNumberAfterThirtyNineBlanks)
{
    struct Case {
        Product product;
        int slot;
        std::string visible;
        const char* slotText;
    };
    const Case cases[] = {
        {{"苹果", 3.5F}, 7, "苹果[￥3.50]", "007"},
        {{"工资", -20.0F}, 1, "工资[￥-20.00]", "001"},
        {{"最后一个", 0.0F}, 511, "最后一个[￥0.00]", "511"},
    };
    for (const Case& c : cases) {
        const std::string item = productChooserItem(c.product, c.slot);
        EXPECT_EQ(item, c.visible + std::string(39, ' ') + c.slotText);
        // The chooser gives the product back from the last three characters alone.
        EXPECT_EQ(item.substr(item.size() - 3), c.slotText);
        EXPECT_EQ(item.substr(item.size() - 42, 39), std::string(39, ' '));
    }
}

} // namespace
} // namespace qinghe
