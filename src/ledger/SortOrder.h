#pragma once

#include <cstdint>

namespace qinghe {

// Clicking a column header: the current column flips its direction, another column becomes the
// order, always starting ascending. Returns true when the column changed.
bool clickHeader(int& sortColumn, bool& descending, int column);

// The left edge of the sort arrows: 18 pixels inside the header's right edge.
constexpr int sortArrowLeft(int headerLeft, int headerWidth)
{
    return headerLeft + headerWidth - 18;
}

} // namespace qinghe
