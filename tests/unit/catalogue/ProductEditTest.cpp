/*
 * Checks the product editor's price and name rules. priceEditText writes a stored price with up to
 * seven significant digits. leadingPrice reads whatever number starts a text and falls back to
 * zero, while readPriceBox accepts only a whole number with optional yuan signs.
 * productEditProblem checks the price before the name, and chooserSlots orders the named products.
 * Prices compare as Currency counts of ten-thousandths of a yuan, so 12.5 yuan is 125000.
 */
#include "catalogue/ProductEdit.h"

#include "catalogue/PickerItems.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

TEST(ProductEditTest, PriceBoxShowsUpToSevenSignificantDigitsAndReadsThemBack)
{
    struct Case {
        float price;
        const char* shown;
    };
    const Case cases[] = {
        {0.0F, "0"},          {3.5F, "3.5"},         {-20.0F, "-20"},         {0.1F, "0.1"},
        {12.25F, "12.25"},    {1234567.0F, "1234567"}, {99999.99F, "99999.99"}, {9999999.0F, "9999999"},
        {10000000.0F, "1E+07"}, {-10000000.0F, "-1E+07"}, {0.00001F, "1E-05"},
    };
    // Seven digits hold every price of up to seven digits in all; beyond, cents are rounded away.
    EXPECT_EQ(priceEditText(1234567.875F), "1234568");
    // Ten million and more, and 0.00001, switch to exponent form, which readPriceBox still reads
    // back.
    for (const Case& c : cases) {
        EXPECT_EQ(priceEditText(c.price), c.shown) << c.price;
        // What the box shows stores the same price again, to the cent.
        EXPECT_EQ(readPriceBox(priceEditText(c.price)).value_or(Currency::fromYuan(-1)).fixed2(),
                  Currency::fromPrice(c.price).fixed2())
            << c.shown;
    }
}

TEST(ProductEditTest, PriceIsTheLeadingNumberOfTheBox)
{
    struct Case {
        const char* typed;
        std::int64_t tenThousandths;
    };
    // Reading stops at the first character that cannot continue a number: "12,5" gives 12, a
    // dangling "3e" gives 3 and a leading ￥ gives 0. The fourth decimal rounds, so 1.00005, which
    // is 10000.5 ten-thousandths, becomes 10001.
    const Case cases[] = {
        {"12.5元", 125000}, {"abc", 0},       {"", 0},          {"  7", 70000},     {"-3.25", -32500},
        {"+4", 40000},      {".5", 5000},     {"5.", 50000},    {".", 0},           {"1E+07", 100000000000},
        {"2e3kg", 20000000}, {"3e", 30000},   {"1.00005", 10001}, {"12,5", 120000}, {"￥5", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leadingPrice(c.typed), Currency::fromTenThousandths(c.tenThousandths)) << c.typed;
}

TEST(ProductEditTest, PriceBoxHoldsANumberWithAYuanSignOrYuanAndNothingElse)
{
    const std::optional<std::int64_t> refused;
    struct Case {
        const char* typed;
        std::optional<std::int64_t> tenThousandths;
    };
    // Blanks, the ideographic space included, may surround the number, a ￥ or ¥ may come before it
    // and one 元 after it, and the sign goes after the yuan sign. An exponent of 400 gives 10^16
    // ten-thousandths and one of -400 gives zero, not a refusal.
    const Case cases[] = {
        {"12元", 120000},    {"￥35", 350000},   {"¥35", 350000},      {" ￥ 12.5 元 ", 125000},  {"\u3000-3.25\u3000", -32500},
        {"+4", 40000},       {".5", 5000},       {"5.", 50000},        {"1E+07", 100000000000},   {"-1e+07元", -100000000000},
        {"1.00005", 10001},  {"￥-20", -200000}, {"1e400", 10000000000000000}, {"1e-400", 0},
        // A price is never guessed from part of what was typed.
        {"", refused},       {"   ", refused},   {"abc", refused},     {"1,200", refused},        {"12abc", refused},
        {"12元5", refused},  {"3e", refused},    {".", refused},       {"￥", refused},           {"-￥50", refused},
        {"元12", refused},   {"12 34", refused}, {"12元元", refused},
    };
    for (const Case& c : cases) {
        const std::optional<Currency> expected =
            c.tenThousandths ? std::optional(Currency::fromTenThousandths(*c.tenThousandths)) : std::nullopt;
        EXPECT_EQ(readPriceBox(c.typed), expected) << c.typed;
    }
}

TEST(ProductEditTest, PriceUpToTenMillionAndNameNarrowerThanFortyOneCells)
{
    const std::optional<std::string_view> accepted;
    struct Case {
        const char* what;
        std::string name;
        Currency price;
        std::optional<std::string_view> problem;
    };
    // One cent is 100 ten-thousandths; the price limit is inclusive on both sides.
    const Currency cent = Currency::fromTenThousandths(100);
    // A full-width character counts as two cells, so twenty of them fill the forty-cell limit just
    // as forty ASCII letters do.
    const Case cases[] = {
        {"ten million", "苹果", kPriceLimit, accepted},
        {"minus ten million", "苹果", -kPriceLimit, accepted},
        {"a cent more", "苹果", kPriceLimit + cent, "价格不能超过一千万"},
        {"a cent less than minus ten million", "苹果", -kPriceLimit - cent, "价格不能超过一千万"},
        {"price checked before the name", std::string(41, 'a'), kPriceLimit + cent, "价格不能超过一千万"},
        {"20 full-width", "一二三四五六七八九十一二三四五六七八九十", cent, accepted},
        {"21 full-width", "一二三四五六七八九十一二三四五六七八九十一", cent, "名称过长"},
        {"40 half-width", std::string(40, 'a'), cent, accepted},
        {"41 half-width", std::string(41, 'a'), cent, "名称过长"},
        {"empty name frees the slot", "", cent, accepted},
        {"a character the file cannot hold", "苹果😀", cent, "名称中有无法保存的字符，请换用其它字符"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(productEditProblem(c.name, c.price), c.problem) << c.what;
}

TEST(ProductEditTest, ChooserListsNamedProductsInNameOrder)
{
    // Slot 4 has a price but no name, so it is left out of the chooser.
    Catalogue products{};
    products[1] = {"苹果", 3.5F};
    products[2] = {"banana", 1.0F};
    products[3] = {"Apple", 2.0F};
    products[4] = {"", 9.0F};
    products[5] = {"进货", -20.0F};
    products[511] = {"苹果", 3.5F};
    // Chinese by pinyin, before the Latin names, whose case does not count; equal texts by slot.
    EXPECT_EQ(chooserSlots(products), (std::vector<int>{5, 1, 511, 3, 2}));
}

} // namespace
} // namespace qinghe
