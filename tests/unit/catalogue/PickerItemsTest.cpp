#include "catalogue/PickerItems.h"

#include <gtest/gtest.h>

#include <string>

namespace qinghe {
namespace {

TEST(PickerItemsTest, CatalogueListShowsNameTwoBlanksThePriceAndABarcodeWhenThereIsOne)
{
    struct Case {
        Product product;
        const char* barcode;
        const char* item;
    };
    const Case cases[] = {
        {{"苹果", 3.5F}, "", "苹果  ￥3.50"},
        {{"工资", -20.0F}, "", "工资  ￥-20.00"},
        {{"", 0.0F}, "", "  ￥0.00"},
        {{"糖", 0.125F}, "", "糖  ￥0.13"},
        {{"大件", 9999999.0F}, "", "大件  ￥9999999.00"},
        {{"苹果", 3.5F}, "6901234567892", "苹果  ￥3.50  条码6901234567892"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalogueListItem(c.product, c.barcode), c.item) << c.item;
}

TEST(PickerItemsTest, ProductChooserHidesTheSlotNumberAfterThirtyNineBlanks)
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

TEST(PickerItemsTest, ProductComesFromTheLastThreeCharacters)
{
    EXPECT_EQ(productOfChooserItem("苹果[￥3.50]" + std::string(39, ' ') + "007"), 7);
    EXPECT_EQ(productOfChooserItem("x511"), 511);
    for (const char* item : {"", "07", "abc", "000", "512", "1a7"})
        EXPECT_FALSE(productOfChooserItem(item)) << item;
}

} // namespace
} // namespace qinghe
