#include "ledger/LedgerCsv.h"

#include "ledger/LedgerColumns.h"
#include "storage/CalendarDate.h"
#include "storage/CsvText.h"
#include "storage/NumberTexts.h"

namespace qinghe {

std::string ledgerCsv(const RecordIndexList& byDate, const Catalogue& products, const Barcodes& barcodes)
{
    CsvText csv;
    csv.addLine({std::string(kLedgerDateHeader), std::string(kLedgerTimeHeader), std::string(kLedgerNameHeader),
                 std::string(kLedgerPriceHeader), std::string(kBarcodeHeader)});
    for (std::size_t position = 0; position < byDate.size(); ++position) {
        const RecordItem& record = *byDate.at(position);
        csv.addLine({isoDateText(record.day), MinutesToTime(record.minute),
                     csvTextCell(products[static_cast<std::size_t>(record.product)].name),
                     amountOf(products, record.product).fixed2(),
                     csvTextCell(barcodes[static_cast<std::size_t>(record.product)])});
    }
    return csv.bytes();
}

} // namespace qinghe
