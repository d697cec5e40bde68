#include "storage/TextCells.h"

#include "storage/GbkText.h"

#include <gtest/gtest.h>

#include <optional>

namespace qinghe {
namespace {

std::string utf8Of(char32_t codePoint)
{
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

TEST(TextCellsTest, CountsHalfWidthOneAndFullWidthTwo)
{
    const struct {
        const char* text;
        std::int32_t cells;
    } cases[] = {
        {"", 0},     {"Cola", 4},        {"可乐", 4},         {"可乐500ml", 9},
        {"€5", 2},   {"·", 2},           {"ａ", 2},          {"ｱ", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextCells(c.text), c.cells) << c.text;
}

TEST(TextCellsTest, EqualsGbkByteCountForEveryCharacterGbkHolds)
{
    int held = 0;
    for (char32_t codePoint = 0; codePoint <= 0xFFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
            continue;
        const std::string text = utf8Of(codePoint);
        const std::optional<std::string> gbk = utf8ToGbk(text);
        // The converter writes default-ignorable characters (soft hyphen, variation selectors) as
        // nothing rather than refusing them; GBK holds none of them.
        if (!gbk || gbk->empty())
            continue;
        ++held;
        ASSERT_EQ(TextCells(text), static_cast<std::int32_t>(gbk->size())) << "U+" << std::hex << static_cast<std::uint32_t>(codePoint);
    }
    // Guards against a converter that refuses everything and so checks nothing.
    EXPECT_GT(held, 20000);
}

TEST(TextCellsTest, CutKeepsTheLongestWholeCharacterPrefixThatFits)
{
    const struct {
        const char* text;
        std::int32_t limit;
        const char* kept;
    } cases[] = {
        {"a可乐", 5, "a可乐"}, {"a可乐", 4, "a可"}, {"a可乐", 3, "a可"}, {"a可乐", 2, "a"},
        {"可乐", 1, ""},       {"", 12, ""},         {"Cola", 0, ""},   {"Cola", -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutToCells(c.text, c.limit), c.kept) << c.text << " in " << c.limit << " cells";
}

TEST(TextCellsTest, ProductNamesOfSixteenCellsOrMoreAreShortened)
{
    const struct {
        const char* name;
        const char* caption;
        const char* toolTip;
    } cases[] = {
        {"", "", ""},
        {"七个全角字符名", "七个全角字符名", ""},
        {"八个全角字符名称", "八个全角字符...", "八个全角字符名称"},
        {"abcdefghijklmno", "abcdefghijklmno", ""},
        {"abcdefghijklmnop", "abcdefghijkl...", "abcdefghijklmnop"},
        // Mixed widths: characters drop from the end until at most 12 cells remain, so the cut can
        // stop one cell short when the next character is full-width.
        {"可口可乐Cola330ml", "可口可乐Cola...", "可口可乐Cola330ml"},
        {"Cola可口可乐雪碧", "Cola可口可乐...", "Cola可口可乐雪碧"},
        {"a可口可乐雪碧芬达", "a可口可乐雪...", "a可口可乐雪碧芬达"},
    };
    for (const auto& c : cases) {
        const FittedName fitted = fitProductName(c.name);
        EXPECT_EQ(fitted.caption, c.caption) << c.name;
        EXPECT_EQ(fitted.toolTip, c.toolTip) << c.name;
    }
}

} // namespace
} // namespace qinghe
