#include "index/SummaryRows.h"

namespace qinghe {

namespace {

void countPeriodRecords(Currency& sum, std::int32_t& count, Currency& expenseSum, std::int32_t& expenseCount,
                        const RecordTally& tally)
{
    sum += tally.amount;
    count += tally.count;
    expenseSum += tally.expenseAmount;
    expenseCount += tally.expenseCount;
}

} // namespace

void countRecords(YearRow& row, const RecordTally& tally)
{
    countPeriodRecords(row.YearAmount, row.YearCount, row.YearExpenseAmount, row.YearExpenseCount, tally);
}

void countRecords(MonthRow& row, const RecordTally& tally)
{
    countPeriodRecords(row.MonthAmount, row.MonthCount, row.MonthExpenseAmount, row.MonthExpenseCount, tally);
}

void countRecords(ProductRow& row, const RecordTally& tally)
{
    row.ProductAmount += tally.amount;
    row.ProductCount += tally.count;
}

} // namespace qinghe
