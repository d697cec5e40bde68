#include "ledger/LedgerPage.h"

#include "ledger/CapitalAmount.h"
#include "ledger/TextCells.h"
#include "storage/CalendarDate.h"
#include "storage/NumberTexts.h"

namespace qinghe {

LedgerRow ledgerRow(const Catalogue& products, const RecordItem& record)
{
    const Product& product = products[static_cast<std::size_t>(record.product)];
    const Currency price = Currency::fromPrice(product.price);
    FittedName fitted = fitProductName(product.name);
    return {chineseDateText(record.day) + " " + MinutesToTime(record.minute), std::move(fitted.caption),
            std::move(fitted.toolTip), price.fixed2(), CapitalAmount(price), std::to_string(record.product)};
}

std::array<LedgerRow, kRowsPerPage> ledgerPage(const RecordIndexList& list, const Catalogue& products, bool descending, int page)
{
    std::array<LedgerRow, kRowsPerPage> rows;
    const long long count = static_cast<long long>(list.size());
    for (int i = 0; i < kRowsPerPage; ++i) {
        const long long offset = static_cast<long long>(page) * kRowsPerPage + i;
        const long long position = descending ? count - 1 - offset : offset;
        if (position < 0 || position >= count)
            continue;
        if (const RecordItem* record = list.at(static_cast<std::size_t>(position)))
            rows[static_cast<std::size_t>(i)] = ledgerRow(products, *record);
    }
    return rows;
}

} // namespace qinghe
