/*
 * Counts a product's price into the run totals and writes the free-slot list as text.
 */
#include "storage/MainState.h"

#include "storage/NumberTexts.h"

namespace qinghe {

void MainState::countInTotals(std::int16_t product)
{
    // A zero price counts as income.
    const Currency amount = Currency::fromPrice(Products[static_cast<std::size_t>(product)].price);
    (amount >= Currency() ? IncomeTotal : ExpenseTotal) += amount;
}

std::string freeSlotsText(const std::deque<std::int32_t>& freeSlots)
{
    std::string text;
    // Slots 2 and 15 give "000002000015".
    for (const std::int32_t slot : freeSlots)
        text += zeroPadded(slot, 6);
    return text;
}

} // namespace qinghe
