#pragma once

#include "app/CommandLine.h"
#include "platform/Platform.h"

#include <ostream>

namespace qinghe {

// `check` and `export`, outside the windows: the folders the command line names, or else those
// of this program, looked over on `disk`. Findings and results go to `out`, refusals and warnings
// to `errors`. The exit status.
int runCheckCommand(const CommandLine& line, const DataFolders& ownFolders, FileSystem& disk, LocalDateTime now,
                    std::ostream& out, std::ostream& errors);
int runExportCommand(const CommandLine& line, const DataFolders& ownFolders, FileSystem& disk, LocalDateTime now,
                     std::ostream& out, std::ostream& errors);

} // namespace qinghe
