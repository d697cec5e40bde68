/*
 * Checks the text forms the storage code gives to amounts, times of day and zero-padded keys.
 * Amount texts must have a fixed width and must also sort, as plain characters, into the order the
 * ledger needs. Times convert in both directions: TimeToMinutes is lenient about the separator,
 * while parseTimeOfDay accepts only two digits, a colon and two digits within the day.
 */
#include "storage/NumberTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qinghe {
namespace {

// The argument counts ten-thousandths, so 125000 is 12.50 and 34560 is 3.456.
Currency units(std::int64_t tenThousandths)
{
    return Currency::fromTenThousandths(tenThousandths);
}

TEST(AmountTextTest, SignThenFixedIntegerDigitsThenTwoDecimals)
{
    struct Case {
        std::int64_t units;
        const char* signedText;
        const char* wideText;
    };
    // Signed text is a sign, ten integer digits, a point and two decimals (14 characters); the
    // wide text has fourteen integer digits (18 characters). 34560 (3.456) rounds to 3.46. The
    // last case has fourteen integer digits, more than the signed width holds, so the signed text
    // grows to 18 characters instead of being cut.
    const Case cases[] = {
        {0, "+0000000000.00", "+00000000000000.00"},
        {-125000, "-0000000012.50", "-00000000000012.50"},
        {34560, "+0000000003.46", "+00000000000003.46"}, // 3.456
        {-34560, "-0000000003.46", "-00000000000003.46"},
        {100, "+0000000000.01", "+00000000000000.01"},
        {-100, "-0000000000.01", "-00000000000000.01"},
        {99999999990000, "+9999999999.00", "+00009999999999.00"},
        {-99999999999900, "-9999999999.99", "-00009999999999.99"},
        {999999999999999900, "+99999999999999.99", "+99999999999999.99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SignedAmountText(units(c.units)), c.signedText) << c.units;
        EXPECT_EQ(WideAmountText(units(c.units)), c.wideText) << c.units;
    }
}

TEST(AmountTextTest, WidthsAreFourteenAndEighteenBelowTheirLimits)
{
    // 9999999999.9949 is the largest magnitude that still rounds to ten integer digits.
    for (const std::int64_t u : {0LL, 1LL, -1LL, 99999999999949LL, -99999999999949LL}) {
        EXPECT_EQ(SignedAmountText(units(u)).size(), 14U) << u;
        EXPECT_EQ(WideAmountText(units(u)).size(), 18U) << u;
    }
    // The wide text keeps its width at the negative end of its own range too.
    EXPECT_EQ(WideAmountText(units(-999999999999999949LL)).size(), 18U);
}

TEST(AmountTextTest, PlainCharacterOrderPutsSalesFirstAscendingThenExpensesByMagnitude)
{
    // In the order the texts must sort into.
    const std::vector<std::int64_t> ordered = {
        0, 100, 34560, 125000, 10000000, 99999999999900,                 // zero or more, ascending
        -100, -34560, -125000, -10000000, -99999999999900,               // below zero, by magnitude
    };
    // Both formatters take and return the same types, so one loop runs the same check on each.
    for (auto text : {SignedAmountText, WideAmountText}) {
        std::vector<std::pair<std::string, std::int64_t>> items;
        for (const std::int64_t u : ordered)
            items.emplace_back(text(units(u)), u);
        // Reversing the expected order first means std::sort must really reorder the texts for the
        // check to pass.
        std::reverse(items.begin(), items.end());
        // Sorting the pairs orders by text first. '+' sorts before '-', and digits sort in
        // ascending order under either sign, which puts sales first in ascending order and then
        // expenses by growing magnitude.
        std::sort(items.begin(), items.end());
        std::vector<std::int64_t> sorted;
        for (const auto& item : items)
            sorted.push_back(item.second);
        EXPECT_EQ(sorted, ordered);
    }
}

TEST(TimeTextTest, TimeToMinutesAndBack)
{
    struct Case {
        const char* text;
        std::int16_t minutes;
    };
    // Minutes since midnight are hours times 60 plus minutes: 09:30 gives 9 * 60 + 30 = 570.
    const Case cases[] = {{"00:00", 0}, {"00:01", 1}, {"09:30", 570}, {"12:00", 720}, {"23:59", 1439}};
    for (const Case& c : cases) {
        EXPECT_EQ(TimeToMinutes(c.text), c.minutes) << c.text;
        EXPECT_EQ(MinutesToTime(c.minutes), c.text) << c.text;
    }
    // The separator is not looked at.
    EXPECT_EQ(TimeToMinutes("09-30"), 570);
}

TEST(TimeTextTest, EveryMinuteOfTheDayRoundTrips)
{
    // Covers all 1440 minutes. ASSERT stops at the first minute that fails, instead of printing up
    // to 1440 failures.
    for (int m = 0; m < 1440; ++m) {
        const std::string text = MinutesToTime(static_cast<std::int16_t>(m));
        ASSERT_EQ(text.size(), 5U) << m;
        ASSERT_EQ(TimeToMinutes(text), m) << text;
        ASSERT_EQ(parseTimeOfDay(text), std::optional<std::int16_t>(m)) << text;
    }
}

TEST(TimeTextTest, TypedTimeMustBeTwoDigitsColonTwoDigitsWithinTheDay)
{
    EXPECT_EQ(parseTimeOfDay("00:00"), std::optional<std::int16_t>(0));
    EXPECT_EQ(parseTimeOfDay("23:59"), std::optional<std::int16_t>(1439));
    EXPECT_EQ(parseTimeOfDay("09:05"), std::optional<std::int16_t>(545));
    // Each text breaks one rule: hour or minute out of range, a missing or extra digit, blanks,
    // signs, a letter, or a separator other than ':'.
    const char* const refused[] = {
        "24:00", "9:05", "09:60", "09-05", "", "09:5", "09:055", " 9:05", "09:05 ", "0a:00", "+9:05", "-1:00", "99:99",
        "09：05", // full-width colon
    };
    for (const char* text : refused)
        EXPECT_EQ(parseTimeOfDay(text), std::nullopt) << '"' << text << '"';
}

// Pads with leading zeros up to the width but never cuts digits, so 1234567 at width 6 keeps all
// seven digits.
TEST(ZeroPaddedTest, KeyPatternsKeepLeadingZeros)
{
    EXPECT_EQ(zeroPadded(7, 3), "007");
    EXPECT_EQ(zeroPadded(511, 3), "511");
    EXPECT_EQ(zeroPadded(570, 4), "0570");
    EXPECT_EQ(zeroPadded(1, 6), "000001");
    EXPECT_EQ(zeroPadded(100000, 6), "100000");
    EXPECT_EQ(zeroPadded(1234567, 6), "1234567");
}

} // namespace
} // namespace qinghe
