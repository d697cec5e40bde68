/*
 * Turns the date list into the rows of one page. ledgerPageItems asks pagePosition for the list
 * position of each of the kRowsPerPage rows and copies the records found there. ledgerRows then
 * renders each present record with ledgerRow and leaves default rows, which have empty texts and
 * no product, for the gaps.
 */
#include "ledger/LedgerPage.h"

#include "ledger/CapitalAmount.h"
#include "storage/TextCells.h"
#include "storage/CalendarDate.h"
#include "storage/NumberTexts.h"

namespace qinghe {

LedgerRow ledgerRow(const Catalogue& products, const RecordItem& record)
{
    const Product& product = products[static_cast<std::size_t>(record.product)];
    // The price is looked up in the catalogue when the row is drawn, so a record holds only its
    // product number.
    const Currency price = Currency::fromPrice(product.price);
    // fitProductName gives both the shortened caption and the tool-tip that shows the full name.
    FittedName fitted = fitProductName(product.name);
    return {chineseDateText(record.day) + " " + MinutesToTime(record.minute), std::move(fitted.caption),
            std::move(fitted.toolTip), price.fixed2(), CapitalAmount(price), record.product};
}

LedgerPageItems ledgerPageItems(const RecordIndexList& list, bool descending, int page)
{
    LedgerPageItems items;
    // A row stays nullopt when pagePosition finds no position for it or the list has no record
    // there.
    for (int i = 0; i < kRowsPerPage; ++i)
        if (const std::optional<std::size_t> position = pagePosition(list.size(), descending, page, i))
            if (const RecordItem* record = list.at(*position))
                items[static_cast<std::size_t>(i)] = *record;
    return items;
}

std::array<LedgerRow, kRowsPerPage> ledgerRows(const LedgerPageItems& items, const Catalogue& products)
{
    std::array<LedgerRow, kRowsPerPage> rows;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i])
            rows[i] = ledgerRow(products, *items[i]);
    return rows;
}

} // namespace qinghe
