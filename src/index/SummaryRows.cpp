#include "index/SummaryRows.h"

namespace qinghe {

namespace {

void countPeriodRecord(Currency& sum, std::int32_t& count, Currency& expenseSum, std::int32_t& expenseCount, Currency amount)
{
    sum += amount;
    ++count;
    if (amount < Currency()) {
        expenseSum += amount;
        ++expenseCount;
    }
}

} // namespace

void countRecord(YearRow& row, Currency amount)
{
    countPeriodRecord(row.YearAmount, row.YearCount, row.YearExpenseAmount, row.YearExpenseCount, amount);
}

void countRecord(MonthRow& row, Currency amount)
{
    countPeriodRecord(row.MonthAmount, row.MonthCount, row.MonthExpenseAmount, row.MonthExpenseCount, amount);
}

void countRecord(ProductRow& row, Currency amount)
{
    row.ProductAmount += amount;
    ++row.ProductCount;
}

} // namespace qinghe
