#pragma once

#include "session/Session.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// What a printed report shows: the window title, the kind and the day it was printed, the totals
// line, then every row of the report on screen under its column headers.
struct ReportPrintout {
    // What a PDF file of it is first named, as an exported file would be.
    std::string documentName;
    std::string title;
    std::string kindCaption;
    std::string printedOn;
    std::array<std::string, 6> totals;
    std::array<std::string_view, 3> headers;
    // The three cells of a row as the window shows them, product names in full.
    std::vector<std::array<std::string, 3>> rows;
};

// nullopt when there is no report to print (see currentReport).
std::optional<ReportPrintout> reportPrintout(Session& session);

} // namespace qinghe
