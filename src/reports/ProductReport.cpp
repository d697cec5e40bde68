/*
 * Builds a page of the product report. The product summary rows become work items keyed by
 * catalogue number, the shared work list sorts them, and each paged item is given its catalogue
 * name fitted to the column.
 */
#include "reports/ProductReport.h"

#include "storage/TextCells.h"

namespace qinghe {

namespace {

std::vector<WorkListItem> workItemsOf(const SummaryTable<ProductRow, kProductRows>& productSums)
{
    std::vector<WorkListItem> items;
    items.reserve(static_cast<std::size_t>(productSums.LastIndex + 1));
    for (std::int32_t n = 0; n <= productSums.LastIndex; ++n) {
        const ProductRow& row = productSums.rows[static_cast<std::size_t>(n)];
        // Amounts and counts are taken as they stand, so expense products keep their own rows.
        items.push_back({row.product, row.amount, row.count});
    }
    return items;
}

std::string nameOf(const Catalogue& products, std::int32_t product)
{
    // A catalogue number outside the loaded catalogue, negative ones included, gives an empty name
    // instead of indexing past the list.
    return product >= 0 && static_cast<std::size_t>(product) < products.size() ? products[static_cast<std::size_t>(product)].name
                                                                                : std::string();
}

} // namespace

ReportPage buildProductReport(const SummaryTable<ProductRow, kProductRows>& productSums, const Catalogue& products,
                              ReportWorkList& workList, const PageRequest& request, bool rebuild)
{
    // Refilled when asked, or when the list was last sorted for another kind or column.
    if (rebuild || !workList.holds(ReportKind::Product, request.sortColumn))
        workList.fill(ReportKind::Product, 3, request.sortColumn, workItemsOf(productSums));
    return reportPageOf(workList.size(), request, [&](std::size_t position) {
        const WorkListItem& item = *workList.at(position);
        // The name column is as narrow as the ledger list's, and long names are shortened alike.
        FittedName name = fitProductName(nameOf(products, item.key));
        // The tool-tip carries the full name when the caption is shortened, and the key is kept as
        // the row's product number.
        return ReportRow{true, std::move(name.caption), std::move(name.toolTip), item.amount, item.count,
                         kWorkListCountDigits, static_cast<std::int16_t>(item.key)};
    });
}

} // namespace qinghe
