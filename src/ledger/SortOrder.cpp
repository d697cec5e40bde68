/*
 * Sort state for header clicks: the same column flips direction, a new column starts ascending.
 */
#include "ledger/SortOrder.h"

namespace qinghe {

bool clickHeader(int& sortColumn, bool& descending, int column)
{
    if (column == sortColumn) {
        descending = !descending;
        return false;
    }
    sortColumn = column;
    descending = false;
    return true;
}

} // namespace qinghe
