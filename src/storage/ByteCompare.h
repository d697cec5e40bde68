#pragma once

#include <cstddef>
#include <span>

namespace qinghe {

// The offset of the first byte where the two spans differ, or the shorter one's size when one is
// the beginning of the other. Compares in large blocks: a million ledger records take a
// millisecond or two.
std::size_t firstDifference(std::span<const std::byte> a, std::span<const std::byte> b);

} // namespace qinghe
