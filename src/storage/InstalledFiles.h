#pragma once

#include "platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qinghe {

inline constexpr std::string_view kInstalledWindowTitle = "青禾账簿";
// The report kind an installed view state selects: the day report, the selector's first kind.
inline constexpr std::int16_t kInstalledReportKind = 2;

// The settings a fresh installation starts from: no records, both permissions off, no passwords
// set yet, and the program's name as the window title.
std::vector<std::byte> installedSettingsFile();
// A view state of 30 empty rows showing the day report, so the first start shows blank rows.
std::vector<std::byte> installedViewStateFile();

// Writes the installed data files into the folder where they are missing; an existing data file
// is never touched. False when a missing file could not be written.
bool installDataFiles(FileSystem& files, const std::string& folder);

} // namespace qinghe
