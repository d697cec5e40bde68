#include "storage/TextCells.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace qinghe {

namespace {

constexpr std::int32_t kWholeNameBelowCells = 16;
constexpr std::int32_t kShortenedNameCells = 12;
constexpr std::string_view kShortenedMark = "...";
// The characters outside ASCII that code page 936 writes in a single byte: the euro sign (0x80)
// and the private-use character that stands for 0xFF.
constexpr std::array<std::string_view, 2> kSingleByteNonAscii{"\u20AC", "\uF8F5"};

// Cells of the character that starts at byte `at`; a byte that continues a character adds none,
// so the cells of a text are the sum over its bytes.
std::int32_t cellsAt(std::string_view utf8, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x80)
        return 1;
    if (byte < 0xC0)
        return 0;
    const std::string_view rest = utf8.substr(at);
    return std::ranges::any_of(kSingleByteNonAscii, [rest](std::string_view c) { return rest.starts_with(c); }) ? 1 : 2;
}

} // namespace

std::int32_t TextCells(std::string_view utf8)
{
    std::int32_t cells = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at)
        cells += cellsAt(utf8, at);
    return cells;
}

std::string CutToCells(std::string_view utf8, std::int32_t limit)
{
    // Dropping characters from the end until the rest fits keeps exactly this prefix, since every
    // character is at least one cell wide.
    std::int32_t cells = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        cells += cellsAt(utf8, at);
        if (cells > limit)
            return std::string(utf8.substr(0, at));
    }
    return std::string(utf8);
}

FittedName fitProductName(std::string_view name)
{
    if (TextCells(name) < kWholeNameBelowCells)
        return FittedName{std::string(name), {}};
    return FittedName{CutToCells(name, kShortenedNameCells) + std::string(kShortenedMark), std::string(name)};
}

} // namespace qinghe
