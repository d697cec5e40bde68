#pragma once

#include "index/DateIndex.h"
#include "reports/ReportKinds.h"

#include <cstdint>

namespace qinghe {

// The last summary row in use of a family, -1 when it has none.
std::int32_t lastIndexOf(const DateIndex& index, ReportFamily family);
// The last page its report offers.
std::int32_t pageMaxOf(const DateIndex& index, ReportFamily family);

} // namespace qinghe
