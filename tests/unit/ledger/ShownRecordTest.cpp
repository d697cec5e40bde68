#include "ledger/ShownRecord.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

LedgerRow rowShowing(std::string dateTime, std::string tag)
{
    LedgerRow row;
    row.dateTime = std::move(dateTime);
    row.productTag = std::move(tag);
    return row;
}

TEST(ShownRecordTest, TheQuestionNamesTheWholeProduct)
{
    LedgerRow row = rowShowing("2024年03月08日 09:05", "7");
    row.name = "苹果";
    row.price = "-12.50";
    EXPECT_EQ(deletionQuestion(row), "是否删除记录 苹果 金额:-12.50元 2024年03月08日 09:05");
    row.name = "山东烟台红富...";
    row.nameToolTip = "山东烟台红富士苹果";
    EXPECT_EQ(deletionQuestion(row), "是否删除记录 山东烟台红富士苹果 金额:-12.50元 2024年03月08日 09:05");
}

TEST(ShownRecordTest, OnlyARowThatReadsAsALedgerRecordGivesOne)
{
    const DayNumber march8 = dayFromCivil(2024, 3, 8);
    struct Case {
        const char* dateTime;
        const char* tag;
        std::optional<RecordItem> record;
    };
    const Case cases[] = {
        {"2024年03月08日 09:05", "7", RecordItem{march8, 545, 7}},
        {"2024年03月08日 00:00", "511", RecordItem{march8, 0, 511}},
        {"2024年03月08日 23:59", "1", RecordItem{march8, 1439, 1}},
        {"", "", std::nullopt},
        {"2024年03月08日 09:05", "", std::nullopt},
        {"2024年03月08日 09:05", "7 ", std::nullopt},
        {"2024年03月08日 09:05", "0", std::nullopt},
        {"2024年03月08日 09:05", "512", std::nullopt},
        {"2024年03月08日 09:05", "70000", std::nullopt},
        {"2024年03月08日 09:05", "-7", std::nullopt},
        {"2024年02月30日 09:05", "7", std::nullopt},
        {"9999年12月31日 09:05", "7", std::nullopt},
        {"2024年03月08日 24:00", "7", std::nullopt},
        {"2024年03月08日 9:05", "7", std::nullopt},
        {"2024年03月08日09:05", "7", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recordOfRow(rowShowing(c.dateTime, c.tag)), c.record) << c.dateTime << " / " << c.tag;
}

} // namespace
} // namespace qinghe
