/*
 * Copies fixed-size numbers between byte buffers and values. The static_assert makes the native
 * layout the file layout, so a plain memcpy is enough, and misaligned offsets do no harm. Offsets
 * are not checked: offset plus sizeof(T) must lie within the span.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace qinghe {

// Every number in the data files is little-endian.
template <typename T>
T readLittleEndian(std::span<const std::byte> bytes, std::size_t offset)
{
    static_assert(std::endian::native == std::endian::little, "the data files are little-endian");
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

template <typename T>
void writeLittleEndian(std::span<std::byte> bytes, std::size_t offset, T value)
{
    static_assert(std::endian::native == std::endian::little, "the data files are little-endian");
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

} // namespace qinghe
