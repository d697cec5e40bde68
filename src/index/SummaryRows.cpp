/*
 * Adds one record's amount to a summary row's sum and count; period rows also tally negative
 * amounts as expenses.
 */
#include "index/SummaryRows.h"

namespace qinghe {

void countRecord(PeriodRow& row, Currency amount)
{
    row.amount += amount;
    ++row.count;
    if (amount < Currency()) {
        row.expenseAmount += amount;
        ++row.expenseCount;
    }
}

void countRecord(ProductRow& row, Currency amount)
{
    row.amount += amount;
    ++row.count;
}

} // namespace qinghe
