/*
 * Checks loadLedger, which reads a ledger file's bytes against the live-record count stored in the
 * settings file. On success it fills a Ledger with live records, slot count, free slots and income
 * and expense totals; otherwise it returns a FileProblem and leaves the ledger empty. Fixtures
 * build files from encoded records, and deleted records carry the date kMark. The last test
 * compares loadLedger with countedLoad, a plain reader that trusts the stored count, on many
 * random consistent files.
 */
#include "ledger/LedgerLoad.h"

#include "FileFixtures.h"
#include "storage/CalendarDate.h"
#include "storage/StartupTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>

namespace qinghe {
namespace {

// Date carried by every deleted record. A live record dated above it counts as damage.
constexpr double kMark = 2958465.0;
constexpr double kDay = 45658.0; // 2025-01-01

// Products 1-6: sales, a free item, expenses; 7 onwards stay empty with price 0.
Catalogue testCatalogue()
{
    Catalogue products{};
    products[1] = {"苹果", 3.5F};
    products[2] = {"工资", -20.0F};
    products[3] = {"赠品", 0.0F};
    products[4] = {"梨", 12.25F};
    products[5] = {"房租", -0.1F};
    products[6] = {"牛奶", 0.1F};
    return products;
}

// Built once and shared by every test that leaves prices alone.
const Catalogue kProducts = testCatalogue();

// The default minute 570 is 09:30.
LedgerRecord live(std::int16_t product, std::int16_t minute = 570, double date = kDay)
{
    return {product, minute, date};
}

LedgerRecord deleted(std::int16_t product = 1, std::int16_t minute = 570)
{
    return {product, minute, kMark};
}

std::vector<std::byte> ledgerFile(const std::vector<LedgerRecord>& records)
{
    std::vector<std::byte> bytes;
    for (const LedgerRecord& record : records)
        fixtures::append(bytes, encodeLedgerRecord(record));
    return bytes;
}

// The live count a consistent settings file would store: every record whose date is not the mark.
std::int32_t liveIn(const std::vector<LedgerRecord>& records)
{
    return static_cast<std::int32_t>(std::count_if(records.begin(), records.end(), [](const LedgerRecord& r) { return r.date != kMark; }));
}

// Loads the records with the count a consistent settings file holds for them.
std::optional<FileProblem> loadConsistent(const std::vector<LedgerRecord>& records, const Catalogue& products, Ledger& ledger)
{
    return loadLedger(ledgerFile(records), liveIn(records), products, ledger);
}

TEST(LedgerLoadTest, DeletedFirstRecordsBecomeFreeSlotsInAscendingOrder)
{
    Ledger ledger;
    const std::vector<LedgerRecord> file = {deleted(), deleted(), deleted(), live(1), live(2)};
    ASSERT_EQ(loadConsistent(file, kProducts, ledger), std::nullopt);
    // Slots are numbered from 1 and written as six digits each, so free slots 1, 2 and 3 read
    // 000001000002000003.
    EXPECT_EQ(freeSlotsText(ledger.FreeSlots), "000001000002000003");
    // SlotCount is the number of the last live slot, here 5.
    EXPECT_EQ(ledger.SlotCount, 5);
    EXPECT_EQ(ledger.Records, (std::vector<LedgerRecord>{live(1), live(2)}));
}

TEST(LedgerLoadTest, DeletedRecordsAfterTheLastLiveOneAreNotFreeSlots)
{
    Ledger ledger;
    const std::vector<LedgerRecord> file = {live(1), deleted(), live(4, 0), deleted(), deleted()};
    ASSERT_EQ(loadConsistent(file, kProducts, ledger), std::nullopt);
    // Slots 4 and 5 lie after the last live slot 3, so they are neither free nor counted in
    // SlotCount.
    EXPECT_EQ(freeSlotsText(ledger.FreeSlots), "000002");
    EXPECT_EQ(ledger.SlotCount, 3);
    EXPECT_EQ(ledger.Records, (std::vector<LedgerRecord>{live(1), live(4, 0)}));
}

TEST(LedgerLoadTest, EmptyLedgerOrOneOfDeletedRecordsOnlyLoadsNothing)
{
    for (const std::vector<LedgerRecord>& file : {std::vector<LedgerRecord>{}, std::vector<LedgerRecord>{deleted(), deleted()}}) {
        Ledger ledger;
        ASSERT_EQ(loadConsistent(file, kProducts, ledger), std::nullopt);
        EXPECT_TRUE(ledger.Records.empty());
        EXPECT_EQ(ledger.SlotCount, 0);
        EXPECT_TRUE(ledger.FreeSlots.empty());
        EXPECT_EQ(ledger.IncomeTotal, Currency());
        EXPECT_EQ(ledger.ExpenseTotal, Currency());
    }
}

TEST(LedgerLoadTest, PricesSplitIntoIncomeAndExpenseBySign)
{
    Ledger ledger;
    const std::vector<LedgerRecord> file = {live(1), live(2), live(3), live(4), deleted(2), live(5), live(6), live(1), live(2)};
    ASSERT_EQ(loadConsistent(file, kProducts, ledger), std::nullopt);
    // 3.5 + 0 + 12.25 + 0.1 + 3.5, and -20 - 0.1 - 20; the deleted expense counts nowhere.
    EXPECT_EQ(ledger.IncomeTotal, Currency::fromTenThousandths(193500));
    // -20-0.1-20 = -40.1, which is -401000 ten-thousandths.
    EXPECT_EQ(ledger.ExpenseTotal, Currency::fromTenThousandths(-401000));
}

TEST(LedgerLoadTest, ChangedPriceChangesTheTotalsOfPastRecords)
{
    Catalogue products = testCatalogue();
    Ledger ledger;
    const std::vector<LedgerRecord> file = {live(2), live(2), live(1)};
    ASSERT_EQ(loadConsistent(file, products, ledger), std::nullopt);
    // Two records of product 2 at -20 each.
    EXPECT_EQ(ledger.ExpenseTotal, Currency::fromYuan(-40));

    // Totals use the catalogue's current price. Reloading the same file after product 2 moves to 5
    // puts both records into income: 5+5+3.5 = 13.5, or 135000.
    products[2].price = 5.0F;
    ASSERT_EQ(loadConsistent(file, products, ledger), std::nullopt);
    EXPECT_EQ(ledger.IncomeTotal, Currency::fromTenThousandths(135000));
    EXPECT_EQ(ledger.ExpenseTotal, Currency());
}

TEST(LedgerLoadTest, RecordThatNoRunCouldHaveWrittenIsDamageAndLeavesNoRecords)
{
    struct Case {
        const char* what;
        LedgerRecord record;
    };
    // Each row breaks one field's range: a product outside the catalogue's numbers, a minute
    // outside 0..1439, or a date that is fractional, too early, past the mark or NaN. The all-zero
    // record fails too.
    const Case cases[] = {
        {"product 0", live(0)},
        {"product 512", live(512)},
        {"product -1", live(-1)},
        {"minute -1", live(1, -1)},
        {"minute 1440", live(1, 1440)},
        {"a fractional date", live(1, 570, kDay + 0.5)},
        {"a date before 1000-01-01", live(1, 570, -328717.0)},
        {"a date after the deletion mark", live(1, 570, kMark + 1)},
        {"a date that is not a number", live(1, 570, std::numeric_limits<double>::quiet_NaN())},
        {"an all-zero record", LedgerRecord{}},
    };
    for (const Case& c : cases) {
        // The bad record is inserted first, after the deleted slot, and last. The message must
        // name its one-based position; inserting at 2, for example, must mention 第3条记录.
        for (const std::size_t at : {0U, 2U, 4U}) {
            std::vector<LedgerRecord> records = {live(1), deleted(), live(2), live(4)};
            records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), c.record);
            Ledger ledger;
            const std::optional<FileProblem> problem = loadConsistent(records, kProducts, ledger);
            ASSERT_TRUE(problem) << c.what << " at " << at;
            EXPECT_EQ(problem->message, texts::damagedMessage(problem->found)) << c.what << " at " << at;
            EXPECT_NE(problem->found.find("第" + std::to_string(at + 1) + "条记录"), std::string::npos) << problem->found;
            EXPECT_TRUE(ledger.Records.empty()) << c.what << " at " << at;
            EXPECT_EQ(ledger.SlotCount, 0) << c.what << " at " << at;
        }
    }
}

TEST(LedgerLoadTest, LedgerHoldsLiveRecordsInItsFirst999999Slots)
{
    // With kRecordCapacity live records and a deletion after them, the load reads 999999 slots.
    // Income is 999999 × 3.5 = 3499996.5, which is 34999965000 ten-thousandths.
    std::vector<LedgerRecord> records(kRecordCapacity, live(1));
    records.push_back(deleted()); // slot 1000000: never read, so never numbered
    {
        Ledger ledger;
        ASSERT_EQ(loadConsistent(records, kProducts, ledger), std::nullopt);
        EXPECT_EQ(ledger.LiveCount(), 999999);
        EXPECT_EQ(ledger.SlotCount, 999999);
        EXPECT_EQ(ledger.IncomeTotal, Currency::fromTenThousandths(34999965000));
    }
    // One fewer live record, but the last live one in slot 1000000.
    records[5] = deleted();
    records.back() = live(4);
    Ledger ledger;
    const std::optional<FileProblem> problem = loadConsistent(records, kProducts, ledger);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->message.find("999999"), std::string::npos) << problem->message;
    EXPECT_EQ(problem->message.find("数据损坏"), std::string::npos) << "too large is not damaged";
    EXPECT_TRUE(problem->found.empty()) << "a backup copy holds as many records";
    EXPECT_TRUE(ledger.Records.empty());
}

TEST(LedgerLoadTest, TornRecordAtTheEndIsAnAppendCutShortAndIgnored)
{
    // Every partial length from 1 to one byte short of a record is tried. The tail is dropped, and
    // the stored count 2 matches the two whole live records.
    for (std::size_t torn = 1; torn < kLedgerRecordSize; ++torn) {
        std::vector<std::byte> file = ledgerFile({live(1), deleted(), live(2)});
        const LedgerRecordBytes partial = encodeLedgerRecord(live(4));
        file.insert(file.end(), partial.begin(), partial.begin() + static_cast<std::ptrdiff_t>(torn));
        Ledger ledger;
        ASSERT_EQ(loadLedger(file, 2, kProducts, ledger), std::nullopt) << torn;
        EXPECT_EQ(ledger.Records, (std::vector<LedgerRecord>{live(1), live(2)})) << torn;
        EXPECT_EQ(ledger.SlotCount, 3) << torn;
    }
}

TEST(LedgerLoadTest, LoadingAgainIntoTheSameStateStartsAfresh)
{
    Ledger ledger;
    ASSERT_EQ(loadConsistent({deleted(), live(1), live(2), live(4)}, kProducts, ledger), std::nullopt);
    ASSERT_EQ(ledger.SlotCount, 4);

    for (const std::vector<LedgerRecord>& file : {std::vector<LedgerRecord>{}, std::vector<LedgerRecord>{deleted()}}) {
        ASSERT_EQ(loadConsistent(file, kProducts, ledger), std::nullopt);
        EXPECT_TRUE(ledger.Records.empty());
        EXPECT_EQ(ledger.SlotCount, 0);
        EXPECT_TRUE(ledger.FreeSlots.empty());
        EXPECT_EQ(ledger.IncomeTotal, Currency());
    }
}

TEST(LedgerLoadTest, StoredCountMustExplainTheFile)
{
    // Four live records in five slots.
    const std::vector<LedgerRecord> four = {live(1), deleted(), live(2), live(4), live(1)};
    const LedgerRecordBytes next = encodeLedgerRecord(live(2));
    std::vector<std::byte> cutInsideRecord = ledgerFile(four);
    // Three whole slots hold two live records; the next 5 bytes are part of a record, leaving a
    // live count that no stored count of 4 explains.
    cutInsideRecord.resize(3 * kLedgerRecordSize + 5); // two live records and part of a third
    std::vector<std::byte> tornAppend = ledgerFile(four);
    tornAppend.insert(tornAppend.end(), next.begin(), next.begin() + 7);
    struct Case {
        const char* what;
        std::vector<std::byte> file;
        std::int32_t stored;
        bool sound;
    };
    // The stored count may be one below the file's live count, as after an entry written before
    // its count. It may be one above, as after a deletion written before its count. A difference
    // of two, a file cut short, or a torn tail combined with a higher count is damage.
    const Case cases[] = {
        {"as stored", ledgerFile(four), 4, true},
        {"an entry cut short before its count", ledgerFile(four), 3, true},
        {"a deletion cut short before its count", ledgerFile(four), 5, true},
        {"an append torn before its count", tornAppend, 4, true},
        {"two records more", ledgerFile(four), 2, false},
        {"two records fewer", ledgerFile(four), 6, false},
        {"cut to one record", ledgerFile({live(1)}), 4, false},
        {"cut to nothing", {}, 4, false},
        {"cut inside a record", cutInsideRecord, 4, false},
        {"torn and one fewer", tornAppend, 5, false},
    };
    for (const Case& c : cases) {
        Ledger ledger;
        const std::optional<FileProblem> problem = loadLedger(c.file, c.stored, kProducts, ledger);
        EXPECT_EQ(!problem, c.sound) << c.what;
        if (problem) {
            EXPECT_TRUE(problem->message.starts_with("数据损坏：")) << c.what;
            // The found text quotes the stored count, for example 设置文件记录的是6条.
            EXPECT_NE(problem->found.find("设置文件记录的是" + std::to_string(c.stored) + "条"), std::string::npos) << problem->found;
            EXPECT_TRUE(ledger.Records.empty()) << c.what;
            EXPECT_EQ(ledger.SlotCount, 0) << c.what;
        }
    }
}

// ---- the load that trusts the stored count ---------------------------------------------------

struct CountedLoad {
    // What countedLoad produces, field for field, to compare with the Ledger that loadLedger
    // fills.
    std::vector<LedgerRecord> records;
    std::int32_t slotCount = 0;
    std::string freeSlots;
    Currency income;
    Currency expense;
};

// Reads records 1, 2, 3, ... until liveCount live records have been read; the deleted ones met
// go into FreeSlots. Records past the end of the file read as zeros.
CountedLoad countedLoad(std::span<const std::byte> file, std::int32_t liveCount, const Catalogue& products)
{
    CountedLoad out;
    std::int32_t i = 0;
    while (i < liveCount) {
        ++out.slotCount;
        LedgerRecordBytes bytes{};
        // Slot n starts (n-1) × kLedgerRecordSize bytes in. Bytes past the file's end stay zero
        // from the initialiser.
        const std::size_t offset = static_cast<std::size_t>(out.slotCount - 1) * kLedgerRecordSize;
        for (std::size_t b = 0; b < kLedgerRecordSize && offset + b < file.size(); ++b)
            bytes[b] = file[offset + b];
        const LedgerRecord record = decodeLedgerRecord(bytes);
        if (record.date == kMark) {
            char number[16];
            // Six digits with leading zeros, in the same form as freeSlotsText.
            std::snprintf(number, sizeof number, "%06d", out.slotCount);
            out.freeSlots += number;
            continue;
        }
        out.records.push_back(record);
        const Currency amount = Currency::fromPrice(products[static_cast<std::size_t>(record.product)].price);
        (amount >= Currency() ? out.income : out.expense) += amount;
        ++i;
    }
    return out;
}

TEST(LedgerLoadTest, AgreesWithReadingUntilTheStoredCountOnEveryConsistentLedger)
{
    // A fixed seed makes every run see the same 400 files.
    std::mt19937 random(20250101);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 400; ++round) {
        std::vector<std::byte> file;
        std::int32_t liveCount = 0;
        const int length = between(0, 24);
        const int deletedPercent = between(0, 100);
        for (int n = 0; n < length; ++n) {
            // deletedPercent changes per round from 0 to 100, so some files are all live and some
            // all deleted.
            if (between(1, 100) <= deletedPercent) {
                // A deletion keeps product and time, so a mark may carry anything there.
                fixtures::append(file, encodeLedgerRecord({static_cast<std::int16_t>(between(-32768, 32767)),
                                                           static_cast<std::int16_t>(between(-32768, 32767)), kMark}));
            } else {
                fixtures::append(file, encodeLedgerRecord({static_cast<std::int16_t>(between(1, 8)),
                                                           static_cast<std::int16_t>(between(0, 1439)),
                                                           static_cast<double>(between(firstLedgerDay(), lastLedgerDay()))}));
                ++liveCount;
            }
        }
        // Starting the count at -8 to 11 means 9 of the 20 draws add nothing. The rest append 1 to
        // 11 random bytes after the last record.
        for (int torn = between(-8, 11); torn > 0; --torn)
            file.push_back(static_cast<std::byte>(between(0, 255)));

        Ledger ledger;
        const CountedLoad expected = countedLoad(file, liveCount, kProducts);
        // With the stored count equal to the true live count, loadLedger must accept the file and
        // match countedLoad in every field.
        ASSERT_EQ(loadLedger(file, liveCount, kProducts, ledger), std::nullopt) << "round " << round;
        EXPECT_EQ(ledger.Records, expected.records) << "round " << round;
        EXPECT_EQ(ledger.SlotCount, expected.slotCount) << "round " << round;
        EXPECT_EQ(freeSlotsText(ledger.FreeSlots), expected.freeSlots) << "round " << round;
        EXPECT_EQ(ledger.IncomeTotal, expected.income) << "round " << round;
        EXPECT_EQ(ledger.ExpenseTotal, expected.expense) << "round " << round;
        EXPECT_EQ(ledger.LiveCount(), liveCount) << "round " << round;
    }
}

} // namespace
} // namespace qinghe
