#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qinghe {

// Code page 936 at the file boundary. Both directions are strict: a character GBK cannot hold,
// or bytes that are not GBK, give no result instead of a replacement character.
std::optional<std::string> utf8ToGbk(std::string_view utf8);
std::optional<std::string> gbkToUtf8(std::string_view gbk);

// Number of Unicode code points, the unit of every length rule shown to the operator.
std::size_t characterCount(std::string_view utf8);

} // namespace qinghe
