/*
 * Checks reportPageOf, which fills a page of thirty positions from a callback that builds the row
 * at a given position of the sorted list and pads the rest with blank rows. A descending page
 * counts from the end of the list. The tests also check a row's amount caption and its spoken tool
 * tip.
 */
#include "reports/ReportRows.h"

#include "ReportFixtures.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::periodsOf;

// A list of `entries` entries named by their position, each worth its position in yuan.
ReportPage pageOf(std::size_t entries, bool descending, int page)
{
    // Each row is named after its position, so the page shows which positions were read.
    return reportPageOf(entries, {0, descending, page}, [](std::size_t position) {
        return ReportRow{true, std::to_string(position), {}, Currency::fromYuan(static_cast<std::int64_t>(position)), 1, 0, std::nullopt};
    });
}

TEST(ReportPageTest, PagesOfThirtyReadFromEitherEnd)
{
    struct Case {
        std::size_t entries;
        bool descending;
        int page;
        std::vector<std::string> filled;
    };
    std::vector<std::string> first30;
    std::vector<std::string> last30;
    for (int i = 0; i < 30; ++i) {
        first30.push_back(std::to_string(i));
        last30.push_back(std::to_string(30 - i));
    }
    // With 31 entries descending, page 0 reads positions 30 down to 1, page 1 holds only position
    // 0, and page 2 is empty.
    const Case cases[] = {
        {0, false, 0, {}},
        {0, true, 0, {}},
        {30, false, 0, first30},
        {30, false, 1, {}},
        {31, false, 0, first30},
        {31, false, 1, {"30"}},
        {31, true, 0, last30},
        {31, true, 1, {"0"}},
        {31, true, 2, {}},
    };
    for (const Case& c : cases) {
        const ReportPage page = pageOf(c.entries, c.descending, c.page);
        EXPECT_EQ(periodsOf(page), c.filled) << c.entries << " entries, page " << c.page << (c.descending ? " descending" : "");
        // The filled rows come first, the blank ones after them.
        for (std::size_t i = c.filled.size(); i < page.size(); ++i)
            EXPECT_EQ(page[i], ReportRow{}) << "row " << i;
    }
}

TEST(ReportPageTest, ToolTipNamesTheAmountAsShown)
{
    struct Case {
        std::int64_t tenThousandths;
        const char* caption;
        const char* toolTip;
    };
    // A value of 0.125 yuan rounds to 0.13; -0.004 shows 0.00 and its tool tip is plain 零 without
    // a minus, so the sign follows the rounded figure.
    const Case cases[] = {
        {12345000, "1234.50", "一千二百三十四点五"},
        {1250, "0.13", "零点一三"},
        {-1250, "-0.13", "负零点一三"},
        {-40, "0.00", "零"},
        {-800000, "-80.00", "负八十"},
        {99999999999900, "9999999999.99", "九十九亿九千九百九十九万九千九百九十九点九九"},
    };
    for (const Case& c : cases) {
        const ReportPage page = reportPageOf(1, {}, [&](std::size_t) {
            return ReportRow{true, "2024年", {}, Currency::fromTenThousandths(c.tenThousandths), 1, 6, std::nullopt};
        });
        EXPECT_EQ(page[0].amountText(), c.caption);
        EXPECT_EQ(page[0].amountToolTip(), c.toolTip) << c.caption;
    }
}

} // namespace
} // namespace qinghe
