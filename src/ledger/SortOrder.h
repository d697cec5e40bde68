#pragma once

#include <cstdint>

namespace qinghe {

// Clicking a column header: the current column flips its direction, another column becomes the
// order, always starting ascending. Returns true when the column changed.
bool clickHeader(int& sortColumn, bool& descending, int column);

} // namespace qinghe
