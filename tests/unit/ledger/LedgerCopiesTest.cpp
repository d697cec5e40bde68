/*
 * Checks two helpers that work on a ledger file and its mirror copy. ledgerCopiesOneChangeApart
 * decides whether the two byte images differ by no more than one interrupted entry or deletion
 * could leave. ledgerCopySummary describes one copy in words. Ledgers are built as raw bytes from
 * encoded records and can be cut short to mimic a torn write.
 */
#include "ledger/LedgerCopies.h"

#include "FileFixtures.h"
#include "storage/CalendarDate.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

// Records are {product, minute, date}. kA and kC share a product, kA and kB share a day, and kNone
// is all zeros.
const LedgerRecord kA{1, 60, 45658.0};
const LedgerRecord kB{2, 61, 45658.0};
const LedgerRecord kC{1, 62, 45659.0};
const LedgerRecord kNone{};

// Keeps product and minute and replaces only the date with the deletion mark, as a deletion does.
LedgerRecord marked(LedgerRecord record)
{
    record.date = static_cast<double>(kDeletionMarkDay);
    return record;
}

std::vector<std::byte> ledgerOf(std::initializer_list<LedgerRecord> records, std::size_t tornBytes = 0)
{
    std::vector<std::byte> bytes;
    for (const LedgerRecord& record : records)
        fixtures::append(bytes, encodeLedgerRecord(record));
    // Cutting tornBytes off the end leaves the last record partly written; for example, 4 leaves
    // it four bytes short.
    bytes.resize(bytes.size() - tornBytes);
    return bytes;
}

TEST(LedgerCopiesTest, OnlyWhatOneInterruptedEntryOrDeletionLeavesIsOneChangeApart)
{
    struct Case {
        const char* what;
        std::vector<std::byte> file;
        std::vector<std::byte> mirror;
        bool oneChange;
    };
    // The verdicts show the rule. The file may lead the mirror by one appended or slot-filling
    // record, or differ from it by one deletion mark in either direction. The mirror may carry a
    // torn extra record or an all-zero gap. A file shorter by a whole or partial record, two
    // changed records, or a changed live record is refused.
    const Case cases[] = {
        {"the same", ledgerOf({kA, kB}), ledgerOf({kA, kB}), true},
        {"both empty", {}, {}, true},
        {"an append the mirror missed", ledgerOf({kA, kB}), ledgerOf({kA}), true},
        {"an append torn in the file", ledgerOf({kA, kB}, 4), ledgerOf({kA}), true},
        {"an append torn in the mirror", ledgerOf({kA, kB}), ledgerOf({kA, kB}, 4), true},
        {"a free slot filled", ledgerOf({kA, kC, kB}), ledgerOf({kA, marked(kB), kB}), true},
        {"a gap a failed mirror write left", ledgerOf({kA, kB, kC}), ledgerOf({kA, kNone, kC}), true},
        {"a deletion the mirror missed", ledgerOf({kA, marked(kB)}), ledgerOf({kA, kB}), true},
        {"a file one record short", ledgerOf({kA}), ledgerOf({kA, kB}), false},
        {"a file torn short", ledgerOf({kA, kB}, 1), ledgerOf({kA, kB}), false},
        {"two appends", ledgerOf({kA, kB, kC}), ledgerOf({kA}), false},
        {"a live record changed", ledgerOf({kA, kC}), ledgerOf({kA, kB}), false},
        {"a record brought back from deletion", ledgerOf({kA, kB}), ledgerOf({kA, marked(kB)}), true},
        {"a deletion mark on another record", ledgerOf({kA, marked(kC)}), ledgerOf({kA, kB}), false},
        {"two deletions", ledgerOf({marked(kA), marked(kB)}), ledgerOf({kA, kB}), false},
        {"one deletion and one append", ledgerOf({marked(kA), kB, kC}), ledgerOf({kA, kB}), false},
        {"a change far from the end", ledgerOf({kC, kB, kB, kB}), ledgerOf({kA, kB, kB, kB}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ledgerCopiesOneChangeApart(c.file, c.mirror), c.oneChange) << c.what;
}

TEST(LedgerCopiesTest, DifferenceFoundPastTheFirstBlockOfTheComparison)
{
    // Thousands of records alike, then the one change: the comparison in blocks finds it.
    std::vector<std::byte> file;
    for (int i = 0; i < 5000; ++i)
        fixtures::append(file, encodeLedgerRecord(kA));
    std::vector<std::byte> mirror = file;
    // Slot 4321 of 5000 lies far past the start, so the blocked comparison must carry on past its
    // first block to see the change.
    const std::size_t slot = 4321 * kLedgerRecordSize;
    const LedgerRecordBytes changed = encodeLedgerRecord(kB);
    std::copy(changed.begin(), changed.end(), file.begin() + static_cast<std::ptrdiff_t>(slot));
    // A changed live record is refused. Overwriting the same slot with kA carrying a deletion mark
    // turns it into one deletion, which is accepted.
    EXPECT_FALSE(ledgerCopiesOneChangeApart(file, mirror));
    const LedgerRecordBytes deleted = encodeLedgerRecord(marked(kA));
    std::copy(deleted.begin(), deleted.end(), file.begin() + static_cast<std::ptrdiff_t>(slot));
    EXPECT_TRUE(ledgerCopiesOneChangeApart(file, mirror));
}

TEST(LedgerCopiesTest, SummaryCountsLiveRecordsTheirTotalsAndTheUnreadable)
{
    Catalogue products{};
    products[1] = {"苹果", 15.0F};
    products[2] = {"房租", -20.0F};
    // kA and kB are live, kC is marked and kNone is unreadable. Product 1 at 15 goes to income and
    // product 2 at -20 goes to expense.
    EXPECT_EQ(ledgerCopySummary(ledgerOf({kA, kB, marked(kC), kNone}), products),
              "2条有效记录（另有1条无法识别），总收入15.00元，总支出-20.00元");
}

} // namespace
} // namespace qinghe
