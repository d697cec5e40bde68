/*
 * Tests exportBooks, which reads a program folder and its mirror and writes the books into an
 * SQLite file of records, products and a monthly report. The fixture installs four ledger slots,
 * one deleted, plus a two-product catalogue and a barcode, then runs one start-up. Every export
 * must leave the bytes and modes below both data folders unchanged. The cases cover the written
 * tables, the shop name, refused books and forbidden targets, and damage that is reported without
 * stopping the export.
 */
#include "OfflineFixtures.h"

#include "offline/BooksExport.h"
#include "offline/OfflineTexts.h"
#include "platform/posix/PosixFiles.h"

#include "storage/BarcodeFile.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace qinghe {
namespace {

using fixtures::DataFoldersOnDisk;
using fixtures::sale;

// 9 * 60 minutes past midnight is 09:00 on 2025-03-01.
const LocalDateTime kToday{dayFromCivil(2025, 3, 1), 9 * 60};

// Every row of a query, its columns joined by "|".
std::vector<std::string> rowsOf(const std::string& database, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // The file is opened read-only; if opening or preparing fails, the result is simply empty and
    // the comparisons fail.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::string row;
                for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                    const unsigned char* text = sqlite3_column_text(statement, column);
                    // SQL NULL comes back as a null pointer and is written as the word NULL, as
                    // the products table expects for a missing barcode.
                    row += (column > 0 ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
                }
                rows.push_back(row);
            }
        }
        // sqlite3_finalize and sqlite3_close both accept null, so these run after any failure too.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

class BooksExport : public ::testing::Test {
protected:
    BooksExport()
    {
        // Slot 1 is a sale of product 1, slot 2 is deleted, slot 3 is product 2 at minute 1439 on
        // 2025-01-02, and slot 4 is a sale of product 3, which has no catalogue entry.
        d.install({sale(2025, 1, 1), {1, 60, static_cast<double>(kDeletionMarkDay)}, {2, 1439, static_cast<double>(dayFromCivil(2025, 1, 2))},
                   sale(2025, 2, 1, 3)});
        d.writeCatalogue({{"苹果", 2.5F}, {"房租", -20.0F}});
        d.startOnce(kToday);
        // The barcode goes to offset 0 of both the barcode file and its mirror, the place of
        // product 1's record.
        const BarcodeRecordBytes code = *encodeBarcodeRecord("6901234567892");
        d.writeAt(d.file(kBarcodeFileName), 0, code);
        d.writeAt(d.mirrorFile(kBarcodeMirrorName), 0, code);
    }

    BooksExportOutcome exportTo(const std::string& target, const std::optional<std::string>& shop = std::nullopt)
    {
        const auto before = d.everything();
        BooksExportOutcome outcome = exportBooks(disk, d.folders(), kToday, target, shop);
        // Compares every path, mode and content below both folders.
        EXPECT_EQ(d.everything(), before);
        return outcome;
    }

    DataFoldersOnDisk d;
    fixtures::TempFolder out;
    PosixFileSystem disk;
};

TEST_F(BooksExport, RecordsKeepTheirSlotsAndTakeTodaysPricesAndTheShopName)
{
    const std::string target = out.path() + "/books.sqlite";
    const BooksExportOutcome outcome = exportTo(target);
    EXPECT_EQ(outcome.status, 0) << outcome.message;
    EXPECT_TRUE(outcome.notices.empty());
    // 0600 means read and write for the owner only.
    EXPECT_EQ(fixtures::permissionBits(target), 0600U);
    // Deleted slot 2 gives no row. Minute 600 is 10:00 and 1439 is 23:59. Prices come from the
    // catalogue, so product 3 gets 0.0. The column after price is 1 only for the product with a
    // negative price. With no shop given, each row carries the default name.
    EXPECT_EQ(rowsOf(target, "SELECT * FROM records ORDER BY slot"),
              (std::vector<std::string>{"1|1|2025-01-01|600|10:00|2.5|0|青禾账簿", "3|2|2025-01-02|1439|23:59|-20.0|1|青禾账簿",
                                        "4|3|2025-02-01|600|10:00|0.0|0|青禾账簿"}));
    // A record of an empty slot still finds its product, named as the catalogue leaves it; a
    // product without a barcode has none.
    EXPECT_EQ(rowsOf(target, "SELECT * FROM products ORDER BY slot"),
              (std::vector<std::string>{"1|苹果|2.5|6901234567892", "2|房租|-20.0|NULL", "3||0.0|NULL"}));
    // January is 2.5 + (-20) = -17.5 over 2 records; February is product 3 at 0.0, with 1 record.
    EXPECT_EQ(rowsOf(target, "SELECT period, amount, count FROM report_month_with_expenses"),
              (std::vector<std::string>{"2025-01|-17.5|2", "2025-02|0.0|1"}));
}

TEST_F(BooksExport, TheShopNameGivenMarksEveryRecordAndAnEarlierFileIsReplacedWhole)
{
    const std::string target = out.path() + "/books.sqlite";
    // A file with other bytes is already at the target.
    fixtures::writeWholeFile(target, fixtures::bytesOf("an older export"));
    EXPECT_EQ(exportTo(target, "东门店").status, 0);
    // DISTINCT returns a single row, so every record carries the given name.
    EXPECT_EQ(rowsOf(target, "SELECT DISTINCT shop FROM records"), std::vector<std::string>{"东门店"});
}

// What is not exported leaves no file behind.
TEST_F(BooksExport, RefusedBooksAndForbiddenTargetsWriteNothing)
{
    struct Case {
        const char* what;
        std::function<void(DataFoldersOnDisk&)> setUp;
        std::string target;
        int status;
        std::string message;
    };
    // Whatever each case's own target, this path is the one checked for absence after every case.
    const std::string target = out.path() + "/books.sqlite";
    const Case cases[] = {
        {"a data file's name", [](auto&) {}, out.path() + "/shuju.dat", 2, texts::exportIntoDataFileMessage("shuju.dat")},
        {"the barcode file's name", [](auto&) {}, out.path() + "/tm.dat", 2, texts::exportIntoDataFileMessage("tm.dat")},
        {"a folder", [](auto&) {}, out.path(), 2, texts::exportIntoFolderMessage(out.path())},
        {"a folder that is not there", [](auto&) {}, out.path() + "/none/books.sqlite", 1,
         texts::exportFailedMessage(out.path() + "/none/books.sqlite")},
        {"books the start would refuse",
         [](auto& d) {
             std::filesystem::remove(d.mirrorFile(kLedgerMirrorName));
             // The same damaged record is one the start would refuse when the ledger mirror is
             // gone, and one it asks about when the mirror is kept (next case).
             d.writeAt(d.file(kLedgerFileName), 0, encodeLedgerRecord(sale(2025, 1, 1, 600)));
         },
         target, 1, texts::exportRefusedMessage("数据损坏：账本文件 shuju.dat 的第1条记录无法识别")},
        {"books the start would ask about",
         [](auto& d) { d.writeAt(d.file(kLedgerFileName), 0, encodeLedgerRecord(sale(2025, 1, 1, 600))); }, target, 1,
         std::string(texts::kExportAsksFirst)},
    };
    // Status 2 is for targets that name a data file or a folder, and 1 for a missing folder or
    // refused books; messages are matched by prefix.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets fresh folders, so one case's damage cannot carry into the next.
        DataFoldersOnDisk fresh;
        fresh.install({sale(2025, 1, 1)});
        fresh.startOnce(kToday);
        c.setUp(fresh);
        const BooksExportOutcome outcome = exportBooks(disk, fresh.folders(), kToday, c.target, std::nullopt);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_TRUE(outcome.message.starts_with(c.message)) << outcome.message;
        EXPECT_FALSE(std::filesystem::exists(target));
        // No file named target.partial remains either.
        EXPECT_FALSE(std::filesystem::exists(target + ".partial"));
    }
}

TEST_F(BooksExport, WhatTheStartWouldTellIsPassedOnAndTheBooksAreStillExported)
{
    // Overwrites the start of the second catalogue record, at offset kCatalogueRecordSize.
    d.writeAt(d.file(kCatalogueFileName), kCatalogueRecordSize, fixtures::bytesOf({0xFF, 0xFF}));
    const BooksExportOutcome outcome = exportTo(out.path() + "/books.sqlite");
    EXPECT_EQ(outcome.status, 0);
    // The damaged product 2 gives one notice, and the status is still 0.
    ASSERT_EQ(outcome.notices.size(), 1U);
    EXPECT_NE(outcome.notices[0].find("第 2 号商品的记录已损坏"), std::string::npos) << outcome.notices[0];
}

} // namespace
} // namespace qinghe
