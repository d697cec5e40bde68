#pragma once

#include "BurstScript.h"
#include "DataOnDisk.h"

#include <optional>
#include <string>
#include <vector>

namespace qinghe::crash {

// What the driver knows of the ledger from the transcripts: the records that must be live, and
// the one change that was under way when a process was killed, which may or may not have
// reached the files.
class ExpectedLedger {
public:
    explicit ExpectedLedger(RecordSet live) : live_(std::move(live)) {}

    // A new process, whose burst follows its start.
    void beginRun(const std::vector<Operation>& burst);
    // One transcript line; a problem when it shows what no run may show (a message at start-up,
    // an error, a refused start).
    std::optional<std::string> read(const std::string& line);
    // The process is gone: the first operation without its mark may have been under way.
    void runEnded();
    // Compares the live records a start found with the expected ones, allowing for the change
    // under way; from then on the files' records are the expected ones.
    std::optional<std::string> settle(const RecordSet& onDisk);

    const RecordSet& live() const { return live_; }

private:
    enum class Phase { Setup, StartingUp, Burst };
    enum class Open { None, Entry, Deletion, DeletionOfAnyRecord };

    void confirm(std::size_t index);

    RecordSet live_;
    std::vector<Operation> burst_;
    Phase phase_ = Phase::Setup;
    std::size_t confirmed_ = 0;
    std::optional<RecordKey> askedToDelete_;
    Open open_ = Open::None;
    RecordKey openKey_;
};

} // namespace qinghe::crash
