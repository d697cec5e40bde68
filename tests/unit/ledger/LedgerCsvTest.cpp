#include "ledger/LedgerCsv.h"

#include "IndexFixtures.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::builtIndex;
using fixtures::ledgerWith;
using fixtures::record;

// The file as the export writes it, `partSize` records at a time.
std::string wholeFile(const LedgerCsv& csv, std::size_t partSize)
{
    std::string file = csv.head();
    for (std::size_t from = 0; from < csv.recordCount(); from += partSize)
        csv.appendLines(from, from + partSize, file);
    return file;
}

TEST(LedgerCsvTest, EveryRecordInDateOrderWithFullNamesPricesAndBarcodes)
{
    // Loaded out of order; two records share a day and one shares day and minute with another.
    const auto ledger = ledgerWith({{"苹果", 2.5F}, {"房租", -40.0F}, {"一个名字很长的商品", 0.1F}, {"梨,特级", 1234.5F}},
                                   {record(1, 2024, 2, 1, 600), record(2, 2024, 1, 5, 540), record(3, 2023, 12, 31, 1439),
                                    record(4, 2024, 1, 5, 60), record(1, 2024, 1, 5, 540)});
    const DateIndex index = builtIndex(ledger);
    // A code that begins like a formula stays text, as a name does.
    Barcodes barcodes{};
    barcodes[1] = "6901234567892";
    barcodes[4] = "-PEAR,1";
    const LedgerCsv csv(index.RecordLists[0], ledger.products, barcodes);
    // However the records are split into parts, a day's date reaches each of its lines.
    for (const std::size_t partSize : {1U, 2U, 5U})
        EXPECT_EQ(wholeFile(csv, partSize),
                  "\xEF\xBB\xBF"
                  "销售日期,时间,商品名,价格,条码\r\n"
                  "2023-12-31,23:59,一个名字很长的商品,0.10,\r\n"
                  "2024-01-05,01:00,\"梨,特级\",1234.50,\"'-PEAR,1\"\r\n"
                  "2024-01-05,09:00,苹果,2.50,6901234567892\r\n"
                  "2024-01-05,09:00,房租,-40.00,\r\n"
                  "2024-02-01,10:00,苹果,2.50,6901234567892\r\n")
            << partSize << " records a part";
}

TEST(LedgerCsvTest, EmptyLedgerGivesTheHeaderAlone)
{
    const auto ledger = ledgerWith({{"苹果", 2.5F}});
    const DateIndex index = builtIndex(ledger);
    EXPECT_EQ(wholeFile(LedgerCsv(index.RecordLists[0], ledger.products, Barcodes{}), 1),
              "\xEF\xBB\xBF销售日期,时间,商品名,价格,条码\r\n");
}

} // namespace
} // namespace qinghe
