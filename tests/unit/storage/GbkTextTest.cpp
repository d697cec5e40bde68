#include "storage/GbkText.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

TEST(GbkTextTest, ChineseAndAsciiRoundTripThroughTheirCodePage936Bytes)
{
    struct Case {
        const char* utf8;
        std::string gbk;
    };
    const Case cases[] = {
        {"青禾账簿", "\xc7\xe0\xba\xcc\xd5\xcb\xb2\xbe"},
        {"苹果a1", "\xc6\xbb\xb9\xfb" "a1"},
        {"￥", "\xa3\xa4"},
        {"fcbPIYD5210", "fcbPIYD5210"},
        {"", ""},
        {"€", "\x80"}, // code page 936 has the euro sign where GBK proper has none
        {"按商品查看(包含支出)", "\xb0\xb4\xc9\xcc\xc6\xb7\xb2\xe9\xbf\xb4(\xb0\xfc\xba\xac\xd6\xa7\xb3\xf6)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToGbk(c.utf8), std::optional<std::string>(c.gbk)) << c.utf8;
        EXPECT_EQ(gbkToUtf8(c.gbk), std::optional<std::string>(c.utf8)) << c.utf8;
    }
}

TEST(GbkTextTest, CharactersGbkCannotHoldAreRefusedNotReplaced)
{
    const char* const refused[] = {
        "😀",         // outside the Basic Multilingual Plane
        "苹果😀",
        "한국",       // Hangul syllables
        "a\u00adb",   // a soft hyphen, which a converter could drop without a word
        "青\ufe0f",   // a variation selector, likewise
        "\xff",       // not UTF-8
        "a\xe9\x9d",  // UTF-8 cut inside a character
        "\xed\xa0\x80", // an encoded surrogate
    };
    for (const char* text : refused)
        EXPECT_EQ(utf8ToGbk(text), std::nullopt) << text;
}

TEST(GbkTextTest, BytesThatAreNotGbkAreRefusedNotReplaced)
{
    const std::string refused[] = {
        "\x81",            // a lead byte alone
        "a\x81 b",         // a lead byte before a blank
        "\xc6\xbb\xb9",    // a whole character, then a lead byte at the end
        "\xc6\x0a",        // a lead byte before a control character
        "\x81\x7f",        // 0x7f is never a trail byte
        "\xfe\xff",        // nor is 0xff
    };
    for (const std::string& gbk : refused)
        EXPECT_EQ(gbkToUtf8(gbk), std::nullopt) << gbk.size();
}

TEST(GbkTextTest, CharacterCountCountsCodePointsNotBytes)
{
    struct Case {
        const char* utf8;
        std::size_t count;
    };
    const Case cases[] = {{"", 0}, {"abc", 3}, {"青禾账簿", 4}, {"a青😀", 3}, {"￥3.50", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(characterCount(c.utf8), c.count) << c.utf8;
}

} // namespace
} // namespace qinghe
