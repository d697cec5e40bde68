/*
 * Checks the texts shown for catalogue products. The list item is the name, two blanks, a
 * two-decimal price and an optional barcode; the chooser item puts the price in brackets. A chosen
 * slot maps back to a product number, and only slots 1 to 511 yield one.
 */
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

TEST(PickerItemsTest, ProductChooserShowsNameAndPriceOnly)
{
    struct Case {
        Product product;
        std::string visible;
    };
    const Case cases[] = {
        {{"苹果", 3.5F}, "苹果[￥3.50]"},
        {{"工资", -20.0F}, "工资[￥-20.00]"},
        {{"最后一个", 0.0F}, "最后一个[￥0.00]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(productChooserItem(c.product), c.visible);
}

TEST(PickerItemsTest, ProductComesFromTheChosenSlot)
{
    EXPECT_EQ(productOfChooserSlot(7), 7);
    EXPECT_EQ(productOfChooserSlot(1), 1);
    EXPECT_EQ(productOfChooserSlot(511), 511);
    for (const int slot : {0, -1, 512, 70000})
        EXPECT_FALSE(productOfChooserSlot(slot)) << slot;
}

} // namespace
} // namespace qinghe
