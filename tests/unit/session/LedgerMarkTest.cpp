#include "IndexFixtures.h"
#include "ScriptedFixtures.h"

#include "session/LedgerMark.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::record;

// 45 records of one product on 45 days: a full first page and 15 rows on the second.
class LedgerMarkTest : public ::testing::TestWithParam<bool> {
protected:
    LedgerMarkTest() : session(scripted.platform, {"/nonexistent", "/nonexistent"})
    {
        std::vector<LedgerRecord> records;
        for (unsigned day = 0; day < 45; ++day)
            records.push_back(record(1, 2025, 1 + day / 28, 1 + day % 28));
        session.index = fixtures::builtIndex(fixtures::ledgerWith({{"苹果", 1.0F}}, records));
        session.view.ViewReady = true;
        session.view.Ledger.descending = GetParam();
    }

    // The record shown at a place counted from the top of the first page.
    RecordItem shown(std::int64_t index) const { return *recordShownAt(session, index); }

    fixtures::Scripted scripted;
    Session session;
};

TEST_P(LedgerMarkTest, ArrowsMoveTheMarkAndTurnThePageAtItsEdges)
{
    ASSERT_TRUE(markLedgerRow(session, 29));
    EXPECT_EQ(moveLedgerMark(session, 1), MarkMove::Page);
    EXPECT_EQ(session.view.Ledger.page, 1);
    EXPECT_EQ(session.view.LedgerMark, 0);
    EXPECT_EQ(markedRecord(session), shown(30));
    EXPECT_EQ(moveLedgerMark(session, -1), MarkMove::Page);
    EXPECT_EQ(session.view.Ledger.page, 0);
    EXPECT_EQ(session.view.LedgerMark, 29);

    // The last record stops the mark; a blank row cannot be marked.
    session.view.Ledger.page = 1;
    session.view.LedgerMark = 14;
    EXPECT_EQ(moveLedgerMark(session, 1), MarkMove::None);
    EXPECT_FALSE(markLedgerRow(session, 15));
    EXPECT_EQ(session.view.LedgerMark, 14);
    session.view.Ledger.page = 0;
    session.view.LedgerMark = 0;
    EXPECT_EQ(moveLedgerMark(session, -1), MarkMove::None);

    // Without a mark ↓ starts at the page's first row and ↑ at its last filled one.
    session.view.Ledger.page = 1;
    session.view.LedgerMark = -1;
    EXPECT_EQ(moveLedgerMark(session, -1), MarkMove::Row);
    EXPECT_EQ(session.view.LedgerMark, 14);
    session.view.LedgerMark = -1;
    EXPECT_EQ(moveLedgerMark(session, 1), MarkMove::Row);
    EXPECT_EQ(session.view.LedgerMark, 0);
}

TEST_P(LedgerMarkTest, ARecordIsShownMarkedOnThePageThatHoldsIt)
{
    const RecordItem early = recordItemOf(record(1, 2025, 1, 3));
    ASSERT_TRUE(showRecordInView(session, early));
    EXPECT_EQ(markedRecord(session), early);
    EXPECT_EQ(session.view.Ledger.page, GetParam() ? 1 : 0);
    EXPECT_FALSE(showRecordInView(session, recordItemOf(record(1, 2030, 1, 1))));
}

INSTANTIATE_TEST_SUITE_P(AscendingAndDescending, LedgerMarkTest, ::testing::Bool());

} // namespace
} // namespace qinghe
