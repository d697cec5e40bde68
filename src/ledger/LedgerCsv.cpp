/*
 * Builds the spreadsheet text of the ledger in date-list order. The constructor makes the name,
 * price and barcode cells of every product slot once. head gives the header line. appendLines then
 * adds the lines of any range of list positions to a string the caller holds. Only a reference to
 * the date list is kept, so that list must outlive this object and stay unchanged while the parts
 * are made.
 */
#include "ledger/LedgerCsv.h"

#include "ledger/LedgerColumns.h"
#include "storage/CalendarDate.h"
#include "storage/CsvText.h"
#include "storage/NumberTexts.h"

#include <optional>

namespace qinghe {

LedgerCsv::LedgerCsv(const RecordIndexList& byDate, const Catalogue& products, const Barcodes& barcodes)
    : byDate_(byDate)
{
    // Cells are made for every product slot, so a record's product number indexes the arrays
    // directly.
    for (std::size_t product = 0; product < kProductSlots; ++product) {
        nameCells_[product] = csvTextCell(products[product].name);
        // The price comes from the catalogue through amountOf, not from the record, and is
        // formatted with two decimals.
        priceCells_[product] = amountOf(products, static_cast<std::int16_t>(product)).fixed2();
        barcodeCells_[product] = csvTextCell(barcodes[product]);
    }
}

std::string LedgerCsv::head() const
{
    CsvText csv;
    csv.addLine({std::string(kLedgerDateHeader), std::string(kLedgerTimeHeader), std::string(kLedgerNameHeader),
                 std::string(kLedgerPriceHeader), std::string(kBarcodeHeader)});
    return csv.bytes();
}

void LedgerCsv::appendLines(std::size_t from, std::size_t to, std::string& out) const
{
    // In date order the records of a day follow each other: its date is written out once.
    std::optional<DayNumber> day;
    std::string dateCell;
    // A `to` past the end of the list just stops the loop. Each call starts with no day, so the
    // first line of every part still gets its date, and the date text is computed once per run of
    // same-day records.
    for (std::size_t position = from; position < to && position < byDate_.size(); ++position) {
        const RecordItem& record = *byDate_.at(position);
        if (day != record.day) {
            day = record.day;
            dateCell = isoDateText(record.day);
        }
        const auto product = static_cast<std::size_t>(record.product);
        appendCsvLine(out, {dateCell, MinutesToTime(record.minute), nameCells_[product], priceCells_[product],
                            barcodeCells_[product]});
    }
}

} // namespace qinghe
