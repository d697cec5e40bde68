#pragma once

#include "platform/Platform.h"
#include "storage/DataFolders.h"

#include <string>
#include <vector>

namespace qinghe {

// How much a finding matters, from the least.
enum class CheckLevel {
    Sound,
    Attention,  // the program would start, but something is missing, differs or will be repaired
    Refusal,    // the program would refuse to start
};

struct CheckLine {
    CheckLevel level;
    std::string text;
};

struct FolderCheck {
    std::vector<CheckLine> lines;
    // 0 all sound, 1 something needs attention, 2 the program would refuse to start.
    int exitStatus() const;
};

// Reads the data files, the two mirrors and the daily backups as a start-up would, with the
// start-up's own rules and words, and changes nothing: one line per finding.
FolderCheck checkFolders(FileSystem& disk, const DataFolders& folders, LocalDateTime now);

// A line as printed: its level in words, then the finding.
std::string printedLine(const CheckLine& line);

} // namespace qinghe
