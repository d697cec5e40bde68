#pragma once

#include "reports/ReportKinds.h"
#include "reports/ReportRows.h"
#include "storage/CalendarDate.h"

#include <string>
#include <vector>

namespace qinghe {

// A report as a spreadsheet file: a first line with its kind and the day of export, a line of
// column headers, then the rows in the order given, product names in full and counts as plain
// numbers (a spreadsheet reads the window's "000012" as 12 anyway).
std::string reportCsv(ReportKind kind, const std::vector<ReportRow>& rows, DayNumber exportDay);

} // namespace qinghe
