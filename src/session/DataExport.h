#pragma once

#include "session/Session.h"

#include <string>
#include <string_view>

namespace qinghe {

// "导出本报表": the whole report on screen, in its order, as a spreadsheet file where the operator
// chooses. Nothing happens while the index is not ready.
void exportReport(Session& session);

// "导出全部账目": every live record in date order as a spreadsheet file where the operator chooses.
// Nothing happens while the index is not ready.
void exportLedger(Session& session);

// The name first offered for a file, without its suffix: what it holds and the day, as
// "青禾账簿-按月查看-2026-12-12".
std::string outputName(std::string_view what, DayNumber day);

// The file the operator chose, with ".csv" added when it lacks it: spreadsheets open a CSV file
// by its suffix, and no data file of the program ends so, so an export never replaces one.
std::string withCsvSuffix(std::string path);

} // namespace qinghe
