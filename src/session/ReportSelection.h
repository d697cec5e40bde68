#pragma once

#include "session/Session.h"

#include <optional>

namespace qinghe {

// The report selector chose the item at `index`: the kind to build now, or nullopt when nothing
// is to be built (the index is not ready, the item is no kind, or the kind is already shown).
std::optional<ReportKind> selectReport(Session& session, int index);

} // namespace qinghe
