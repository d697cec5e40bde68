#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace qinghe {

// Every table on screen shows this many rows a page, and the view-state file keeps one page of
// each: the list, the reports and the file must agree.
inline constexpr int kRowsPerPage = 30;

// How one table is looked at: its order column (0..2), its direction and the page shown. The
// view-state file writes the first two as 16-bit numbers; only its codec knows that.
struct TableView {
    int sortColumn = 0;
    bool descending = false;
    std::int32_t page = 0;
};

// The last page of a table of `count` rows; an empty table still has page 0.
constexpr int lastPageOf(int count)
{
    return (count - 1) / kRowsPerPage;
}

// The position, in a list of `count` entries, that row `row` of page `page` shows; descending
// reads the list from its end, so page 0 starts with the last entry. nullopt past either end.
constexpr std::optional<std::size_t> pagePosition(std::size_t count, bool descending, std::int32_t page, int row)
{
    const long long offset = static_cast<long long>(page) * kRowsPerPage + row;
    const long long entries = static_cast<long long>(count);
    const long long position = descending ? entries - 1 - offset : offset;
    if (position < 0 || position >= entries)
        return std::nullopt;
    return static_cast<std::size_t>(position);
}

} // namespace qinghe
