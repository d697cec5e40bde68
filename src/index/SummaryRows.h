#pragma once

#include "storage/Currency.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace qinghe {

// Per-period and per-product sums and counts, numbered in the order their first record was met.
// Expense columns hold only the records whose price is below zero.
// A year row or a month row.
struct PeriodRow {
    std::int32_t period = 0; // the year, or for a month year x 100 + month
    Currency amount;
    std::int32_t count = 0;
    Currency expenseAmount;
    std::int32_t expenseCount = 0;
};

struct ProductRow {
    std::int16_t product = 0;
    Currency amount;
    std::int32_t count = 0;
};

// Adds one record whose price is `amount` to a row.
void countRecord(PeriodRow& row, Currency amount);
void countRecord(ProductRow& row, Currency amount);

// A summary table of one report family: its rows in order of first appearance, the last one in
// use, and the last page its report offers.
template <typename Row, std::size_t N>
struct SummaryTable {
    std::array<Row, N> rows{};
    std::int32_t LastIndex = -1; // -1 when empty
    std::int32_t PageMax = 0;

    static constexpr std::int32_t capacity() { return static_cast<std::int32_t>(N); }

    // The first used row whose key field holds `key`.
    template <typename Key>
    std::optional<std::int32_t> find(Key Row::*keyField, Key key) const
    {
        for (std::int32_t n = 0; n <= LastIndex; ++n)
            if (rows[static_cast<std::size_t>(n)].*keyField == key)
                return n;
        return std::nullopt;
    }

    // Row n, which is either used already or the next unused one. A row is started empty before
    // its key is written, because a row that a deletion emptied may still hold its old figures.
    template <typename Key>
    Row& open(std::int32_t n, Key Row::*keyField, Key key)
    {
        Row& row = rows[static_cast<std::size_t>(n)];
        if (n > LastIndex) {
            LastIndex = n;
            row = Row{};
            row.*keyField = key;
        }
        return row;
    }
};

} // namespace qinghe
