#pragma once

#include "offline/DryRunPlatform.h"
#include "session/Session.h"

#include <memory>

namespace qinghe {

// What the program's start-up would do with the data folders as they are now, found by running
// it on a dry-run platform: what it would say, whether it would refuse, and what it would hold
// in memory once started. Nothing on the disk changes.
struct DryRunStart {
    std::unique_ptr<DryRunPlatform> platform;
    std::unique_ptr<Session> session;

    bool refused() const { return platform->refused(); }
    // The start would stop to ask the operator (a damaged file with a sound backup copy).
    bool asks() const;
};

// Runs the start-up on `folders` as they are on `disk`. When a write of the running program
// lands while the files are read, they are read again, a few times at most.
DryRunStart dryRunStart(FileSystem& disk, const DataFolders& folders, LocalDateTime now);

} // namespace qinghe
