#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qinghe {

// Display width of UTF-8 text in half-width cells: a character that code page 936 writes in one
// byte (ASCII, the euro sign) takes one cell, every other character two, so for any text GBK can
// hold this is its GBK byte count. Characters GBK cannot hold, half-width katakana among them,
// count two; they never reach a stored name.
std::int32_t TextCells(std::string_view utf8);

// The longest leading part of the text, in whole characters, that fits `limit` cells.
std::string CutToCells(std::string_view utf8, std::int32_t limit);

// A product name as the narrow name column of the ledger list shows it.
struct FittedName {
    std::string caption;
    std::string toolTip; // the full name when the caption is shortened, else empty
};

// Names narrower than 16 cells are shown whole; wider ones are cut to 12 cells and followed by
// "...", with the full name as tool-tip.
FittedName fitProductName(std::string_view name);

} // namespace qinghe
