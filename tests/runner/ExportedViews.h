#pragma once

#include "reports/ReportKinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qinghe::scenario {

// One row of a report view of an exported database, its amount as the window writes it.
struct ViewRow {
    std::string firstColumn;  // the period caption, or the product's name
    std::string amount;       // "0.00"
    std::int64_t count;
    bool operator==(const ViewRow&) const = default;
};

// The rows of the view of report `kind`, in the view's order; nullopt when the file is not a
// database holding that view.
std::optional<std::vector<ViewRow>> exportedReport(const std::string& path, ReportKind kind);

} // namespace qinghe::scenario
