#pragma once

#include "reports/ReportKinds.h"
#include "reports/ReportRows.h"
#include "session/Session.h"

#include <optional>
#include <vector>

namespace qinghe {

// The report on screen, all of it: its kind and every row in its current order, not only the
// page shown. What is exported, printed and charted comes from here.
struct CurrentReport {
    ReportKind kind;
    std::vector<ReportRow> rows;
};

// nullopt while the index is not ready (start-up, a deletion under way) and before any report
// has been built.
std::optional<CurrentReport> currentReport(Session& session);

} // namespace qinghe
