/*
 * Tests Currency, which holds an amount as an integer count of ten-thousandths. Float prices
 * convert with rounding half away from zero. Amounts print as fixed two-decimal text or plain text
 * without trailing zeros. Cents also round half away from zero, and repeated sums stay exact.
 */
#include "storage/Currency.h"

#include <gtest/gtest.h>

#include <limits>

namespace qinghe {
namespace {

TEST(CurrencyTest, PriceRoundsHalfAwayFromZeroAtTheFourthDecimal)
{
    EXPECT_EQ(Currency::fromPrice(12.5F).tenThousandths(), 125000);
    EXPECT_EQ(Currency::fromPrice(-20.0F).tenThousandths(), -200000);
    // 0.1 as a float is 0.100000001490116..., which is 1000 ten-thousandths.
    EXPECT_EQ(Currency::fromPrice(0.1F).tenThousandths(), 1000);
    // 0.03125 is a float exactly half-way between two ten-thousandths.
    EXPECT_EQ(Currency::fromPrice(0.03125F).tenThousandths(), 313);
    EXPECT_EQ(Currency::fromPrice(-0.03125F).tenThousandths(), -313);
    EXPECT_EQ(Currency::fromPrice(9999999.0F).tenThousandths(), 99999990000);
}

TEST(CurrencyTest, TwoDecimalTextAndPlainText)
{
    struct Case {
        std::int64_t units;
        const char* fixed2;
        const char* plain;
    };
    // fixed2 rounds half away from zero: 1250 is 0.125 and prints 0.13. -49 rounds to zero and
    // prints without a minus sign, while plainText keeps all four decimals minus trailing zeros.
    const Case cases[] = {
        {0, "0.00", "0"},          {150000, "15.00", "15"},     {125000, "12.50", "12.5"},
        {-200000, "-20.00", "-20"}, {500, "0.05", "0.05"},       {1234, "0.12", "0.1234"},
        {1250, "0.13", "0.125"},   {-1250, "-0.13", "-0.125"},  {-49, "0.00", "-0.0049"},
    };
    for (const Case& c : cases) {
        const Currency amount = Currency::fromTenThousandths(c.units);
        EXPECT_EQ(amount.fixed2(), c.fixed2) << c.units;
        EXPECT_EQ(amount.plainText(), c.plain) << c.units;
    }
}

TEST(CurrencyTest, CentsRoundHalfAwayFromZero)
{
    struct Case {
        std::int64_t units;
        std::int64_t cents;
    };
    // Cents divide by 100 with halves away from zero: 123450 is 1234.50, giving 1235. The int64
    // minimum gives -92233720368547758, dropping its .08 without overflowing.
    const Case cases[] = {
        {0, 0},    {49, 0},     {50, 1},      {149, 1},     {150, 2},   {-49, 0}, {-50, -1},
        {-150, -2}, {123449, 1234}, {123450, 1235}, {-800000, -8000}, {99999999999900, 999999999999},
        {std::numeric_limits<std::int64_t>::min(), -92233720368547758},
    };
    for (const Case& c : cases) {
        const Currency amount = Currency::fromTenThousandths(c.units);
        EXPECT_EQ(amount.cents(), c.cents) << c.units;
        EXPECT_EQ(amount.roundedToCent().tenThousandths(), c.cents * 100) << c.units;
    }
}

TEST(CurrencyTest, ArithmeticStaysExact)
{
    Currency sum;
    // Each 0.1F converts to 1000 ten-thousandths, so ten of them sum to exactly 10000, one yuan.
    for (int i = 0; i < 10; ++i)
        sum += Currency::fromPrice(0.1F);
    EXPECT_EQ(sum, Currency::fromYuan(1));
    EXPECT_EQ((Currency::fromYuan(15) + Currency::fromYuan(-20)).fixed2(), "-5.00");
}

} // namespace
} // namespace qinghe
