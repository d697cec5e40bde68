/*
 * Keeps the ledger's income and expense totals, choosing the total by the amount's sign, and
 * writes the free slot queue as text.
 */
#include "ledger/Ledger.h"

#include "storage/NumberTexts.h"

namespace qinghe {

void Ledger::countInTotals(Currency amount)
{
    (amount >= Currency() ? IncomeTotal : ExpenseTotal) += amount;
}

void Ledger::uncountFromTotals(Currency amount)
{
    (amount >= Currency() ? IncomeTotal : ExpenseTotal) -= amount;
}

std::string freeSlotsText(const std::deque<std::int32_t>& freeSlots)
{
    std::string text;
    // Each slot is zero-padded to six digits: 42 then 7 give 000042000007.
    for (const std::int32_t slot : freeSlots)
        text += zeroPadded(slot, 6);
    return text;
}

} // namespace qinghe
