#pragma once

#include "reports/ReportRows.h"

#include <string>
#include <vector>

namespace qinghe::fixtures {

// The filled rows of a report page, one column at a time.
inline std::vector<std::string> periodsOf(const ReportPage& page)
{
    std::vector<std::string> shown;
    for (const ReportRow& row : page)
        if (!row.period.empty())
            shown.push_back(row.period);
    return shown;
}

// Each filled row as "period amount count".
inline std::vector<std::string> rowsOf(const ReportPage& page)
{
    std::vector<std::string> shown;
    for (const ReportRow& row : page)
        if (!row.period.empty())
            shown.push_back(row.period + " " + row.amountText() + " " + row.countText());
    return shown;
}

} // namespace qinghe::fixtures
