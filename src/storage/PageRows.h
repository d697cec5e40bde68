#pragma once

namespace qinghe {

// Every table on screen shows this many rows a page, and the view-state file keeps one page of
// each: the list, the reports and the file must agree.
inline constexpr int kRowsPerPage = 30;

// The last page of a table of `count` rows; an empty table still has page 0.
constexpr int lastPageOf(int count)
{
    return (count - 1) / kRowsPerPage;
}

} // namespace qinghe
