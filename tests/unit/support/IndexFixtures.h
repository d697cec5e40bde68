#pragma once

#include "ScriptedFixtures.h"
#include "catalogue/Product.h"
#include "index/IndexBuild.h"
#include "storage/CalendarDate.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace qinghe::fixtures {

inline LedgerRecord record(int product, int year, unsigned month, unsigned day, int minute = 0)
{
    return {static_cast<std::int16_t>(product), static_cast<std::int16_t>(minute),
            static_cast<double>(dayFromCivil(year, month, day))};
}

// The live records of a ledger and the catalogue their products come from.
struct CataloguedLedger {
    Catalogue products{};
    std::vector<LedgerRecord> records;
};

inline std::int32_t liveCountOf(const CataloguedLedger& ledger)
{
    return static_cast<std::int32_t>(ledger.records.size());
}

// A catalogue holding the given products in slots 1, 2, 3, ...
inline Catalogue catalogueOf(std::initializer_list<Product> products)
{
    Catalogue catalogue{};
    std::copy(products.begin(), products.end(), catalogue.begin() + 1);
    return catalogue;
}

inline CataloguedLedger ledgerWith(std::initializer_list<Product> catalogue, std::vector<LedgerRecord> records = {})
{
    return {catalogueOf(catalogue), std::move(records)};
}

inline BuildOutcome buildIndexOf(const CataloguedLedger& ledger, DateIndex& index, Platform& platform)
{
    return buildDateIndex(ledger.records, ledger.products, index, platform);
}

inline DateIndex builtIndex(const CataloguedLedger& ledger)
{
    Scripted scripted;
    DateIndex index;
    buildIndexOf(ledger, index, scripted.platform);
    return index;
}

// Every item of a record or day list as its text, in list order.
inline std::vector<std::string> itemTexts(const auto& list)
{
    std::vector<std::string> all;
    for (std::size_t position = 0; position < list.size(); ++position)
        all.push_back(list.itemText(position));
    return all;
}

// The last row in use of each report family, and the last page its report offers: years,
// months, days, products.
inline std::array<std::int32_t, 4> lastIndexes(const DateIndex& index)
{
    return {index.Years.LastIndex, index.Months.LastIndex, index.Days.LastIndex, index.ProductSums.LastIndex};
}
inline std::array<std::int32_t, 4> pageMaxes(const DateIndex& index)
{
    return {index.Years.PageMax, index.Months.PageMax, index.Days.PageMax, index.ProductSums.PageMax};
}

} // namespace qinghe::fixtures
