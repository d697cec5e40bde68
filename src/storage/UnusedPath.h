#pragma once

#include "platform/Platform.h"

#include <string>

namespace qinghe {

// `wanted` when nothing has that name yet, otherwise the first free one of "wanted-2",
// "wanted-3", ..., so that a copy kept for the operator never replaces an earlier one.
std::string unusedPath(FileSystem& files, const std::string& wanted);

} // namespace qinghe
