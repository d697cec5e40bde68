/*
 * Finds the first differing offset by comparing 4096-byte blocks with memcmp, then walking byte by
 * byte.
 */
#include "storage/ByteCompare.h"

#include <algorithm>
#include <cstring>

namespace qinghe {

std::size_t firstDifference(std::span<const std::byte> a, std::span<const std::byte> b)
{
    constexpr std::size_t kBlock = 4096;
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t at = 0;
    while (at < common) {
        const std::size_t block = std::min(kBlock, common - at);
        if (std::memcmp(a.data() + at, b.data() + at, block) != 0)
            break;
        at += block;
    }
    // After a block mismatch, at still points at that block's start.
    while (at < common && a[at] == b[at])
        ++at;
    return at;
}

} // namespace qinghe
