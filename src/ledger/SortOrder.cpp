#include "ledger/SortOrder.h"

namespace qinghe {

bool clickHeader(std::int16_t& sortKey, std::int16_t& sortDesc, std::int16_t column)
{
    if (column == sortKey) {
        sortDesc = static_cast<std::int16_t>(1 - sortDesc);
        return false;
    }
    sortKey = column;
    sortDesc = 0;
    return true;
}

} // namespace qinghe
