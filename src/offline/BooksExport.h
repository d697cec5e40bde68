#pragma once

#include "platform/Platform.h"
#include "storage/DataFolders.h"

#include <optional>
#include <string>
#include <vector>

namespace qinghe {

struct BooksExportOutcome {
    // 0 written, 1 not written (the books would not start, or the file could not be written),
    // 2 a target the books must not be written to.
    int status = 0;
    // What the start-up would tell the operator about books it still accepts, such as damaged
    // catalogue slots.
    std::vector<std::string> notices;
    // The result in one sentence.
    std::string message;
};

// Writes the books of `folders` to `target` as an SQLite database readable by its owner alone,
// under a temporary name renamed when complete, so that a failed export leaves no part of a file.
// The books are read as a start-up reads them, and refused where it would refuse them. `shop`
// marks every record; without it the window title does.
BooksExportOutcome exportBooks(FileSystem& disk, const DataFolders& folders, LocalDateTime now, const std::string& target,
                               const std::optional<std::string>& shop);

} // namespace qinghe
