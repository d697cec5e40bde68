/*
 * Checks that CapitalAmount writes a Currency, built from a count of ten-thousandths, as Chinese
 * numeral words. The tests cover amounts below 亿, amounts where a four-digit group is all zeros,
 * and the int64 extremes. Each test passes a table of Case rows to expectWords, which compares
 * every row and prints the raw count when one fails.
 */
#include "ledger/CapitalAmount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>

namespace qinghe {
namespace {

// One row: the amount in ten-thousandths, so 125000 is 12.5, and the exact words expected for it.
struct Case {
    std::int64_t tenThousandths;
    const char* words;
};

void expectWords(std::span<const Case> cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(CapitalAmount(Currency::fromTenThousandths(c.tenThousandths)), c.words) << c.tenThousandths << " ten-thousandths";
}

TEST(CapitalAmountTest, ReadsAmountsBelowOneHundredMillion)
{
    // Worked example: 1050000 is 105.0000 and reads 一百零五, so the zero tens digit becomes a single
    // 零 and trailing zero fraction digits are dropped. Nonzero fraction digits follow 点, up to
    // four of them, as 1234 reads 零点一二三四.
    const Case cases[] = {
        {0, "零"},
        {50000, "五"},
        {100000, "一十"},
        {150000, "一十五"},
        {200000, "二十"},
        {1050000, "一百零五"},
        {1100000, "一百一十"},
        {10010000, "一千零一"},
        {10100000, "一千零一十"},
        {15000000, "一千五百"},
        {100100000, "一万零一十"},
        {1001000000, "一十万零一百"},
        {10000000000, "一百万"},
        {10100000000, "一百零一万"},
        {100000010000, "一千万零一"},
        {125000, "一十二点五"},
        {500, "零点零五"},
        {201000, "二十点一"},
        {33300, "三点三三"},
        {1234, "零点一二三四"},
        {-125000, "负一十二点五"},
        {-5000, "负零点五"},
        {1234567891200, "一亿二千三百四十五万六千七百八十九点一二"},
    };
    expectWords(cases);
}

TEST(CapitalAmountTest, GroupOfFourZerosIsNotNamed)
{
    // A group of four zeros names no 万. 1000000010000 is 100000001, which reads 一亿零一: one 零
    // bridges the whole empty group.
    const Case cases[] = {
        {1000000000000, "一亿"},
        {1000000010000, "一亿零一"},
        {1000100000000, "一亿零一万"},
        {1000010000000, "一亿零一千"},
        {1010000000000, "一亿零一百万"},
        {-1000000010000, "负一亿零一"},
        {1000000005000, "一亿点五"},
        {2000000000000000, "二千亿"},
        {10000000000000000, "一兆"},
        {10000000010000000, "一兆零一千"},
        {10000000100000000, "一兆零一万"},
        {10001000000000000, "一兆零一亿"},
        {10010000100000000, "一兆零一十亿零一万"},
    };
    expectWords(cases);
}

TEST(CapitalAmountTest, ExtremeAmountsReadInFull)
{
    // The int64 maximum 9223372036854775807 is 922337203685477.5807, so its words end in 点五八零七.
    // The minimum is one further from zero and ends in 点五八零八.
    const Case cases[] = {
        {std::numeric_limits<std::int64_t>::max(), "九百二十二兆三千三百七十二亿零三百六十八万五千四百七十七点五八零七"},
        {std::numeric_limits<std::int64_t>::min(), "负九百二十二兆三千三百七十二亿零三百六十八万五千四百七十七点五八零八"},
        {1000000000000000000, "一百兆"},
        {1, "零点零零零一"},
        {-1, "负零点零零零一"},
    };
    expectWords(cases);
}

} // namespace
} // namespace qinghe
