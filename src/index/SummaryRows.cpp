#include "index/SummaryRows.h"

namespace qinghe {

void countRecords(PeriodRow& row, const RecordTally& tally)
{
    row.amount += tally.amount;
    row.count += tally.count;
    row.expenseAmount += tally.expenseAmount;
    row.expenseCount += tally.expenseCount;
}

void countRecords(ProductRow& row, const RecordTally& tally)
{
    row.amount += tally.amount;
    row.count += tally.count;
}

} // namespace qinghe
