/*
 * Checks the question asked before a ledger row is deleted. It also checks which kept ledger
 * records recordOfRow turns back into a RecordItem: only product 1 to 511, minute 0 to 1439, and a
 * whole-day date that is not the deletion mark.
 */
#include "ledger/ShownRecord.h"

#include "storage/CalendarDate.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

LedgerRow rowShowing(std::string dateTime, std::int16_t product)
{
    LedgerRow row;
    row.dateTime = std::move(dateTime);
    row.product = product;
    return row;
}

TEST(ShownRecordTest, TheQuestionNamesTheWholeProduct)
{
    LedgerRow row = rowShowing("2024年03月08日 09:05", 7);
    row.name = "苹果";
    row.price = "-12.50";
    EXPECT_EQ(deletionQuestion(row), "是否删除记录 苹果 金额:-12.50元 2024年03月08日 09:05");
    row.name = "山东烟台红富...";
    row.nameToolTip = "山东烟台红富士苹果";
    // When nameToolTip is set, the question uses it instead of the shortened name shown in the
    // row.
    EXPECT_EQ(deletionQuestion(row), "是否删除记录 山东烟台红富士苹果 金额:-12.50元 2024年03月08日 09:05");
}

TEST(ShownRecordTest, OnlyAKeptRowThatIsALedgerRecordGivesOne)
{
    const DayNumber march8 = dayFromCivil(2024, 3, 8);
    // The date comes from ledgerRecordOf, so the expected value matches however a day is stored in
    // a record.
    const double march8Date = ledgerRecordOf(RecordItem{march8, 0, 1}).date;
    struct Case {
        LedgerRecord kept;
        std::optional<RecordItem> record;
    };
    const Case cases[] = {
        {{7, 545, march8Date}, RecordItem{march8, 545, 7}},
        {{511, 0, march8Date}, RecordItem{march8, 0, 511}},
        {{1, 1439, march8Date}, RecordItem{march8, 1439, 1}},
        {{0, -1, kDeletionMarkDate}, std::nullopt}, // a blank row
        {{7, -1, march8Date}, std::nullopt},
        {{0, 545, march8Date}, std::nullopt},
        {{512, 545, march8Date}, std::nullopt},
        {{-7, 545, march8Date}, std::nullopt},
        {{7, 1440, march8Date}, std::nullopt},
        {{7, 545, march8Date + 0.5}, std::nullopt},
        {{7, 545, kDeletionMarkDate}, std::nullopt}, // 9999-12-31, the deletion mark
    };
    // Edges checked: 511 and 1439 pass; product 0, 512 or negative, minute -1 or 1440, a half day
    // and the mark date all give nullopt.
    for (const Case& c : cases)
        EXPECT_EQ(recordOfRow(c.kept), c.record) << c.kept.product << " " << c.kept.minute << " " << c.kept.date;
}

} // namespace
} // namespace qinghe
