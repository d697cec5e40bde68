#pragma once

#include "DataOnDisk.h"

#include <random>
#include <string>
#include <vector>

namespace qinghe::crash {

// The administrator password the generated settings hold.
inline constexpr std::string_view kPassword = "abcd";

// One change the operator makes: an entry of a record with a known date and minute, or a
// double-click on a row of the list page shown, answered Yes.
struct Operation {
    enum class Kind { Entry, Deletion } kind;
    RecordKey entry;  // for an entry
    // The product chooser's item for an entry; the list row for a deletion (an empty row deletes
    // nothing).
    int choice = 0;
};

// The transcript marks the driver waits for.
inline constexpr std::string_view kStartingMark = "crash-starting";
inline constexpr std::string_view kStartedMark = "crash-started";
std::string operationMark(std::size_t index);

// Program and catalogue files for a fresh round: a password, three products and a ledger of
// `records` records on one day, some of them deleted, with its count.
std::string freshFilesScript(std::mt19937_64& random, RecordSet& live);
// The clock of a start on `day`, and the start between the two marks.
std::string startScript(DayNumber day);
// Signing in, then the operations, each followed by its mark.
std::string burstScript(const std::vector<Operation>& operations);
// A burst of entries and deletions; the entries fall on `day`, one minute apart.
std::vector<Operation> randomBurst(std::mt19937_64& random, DayNumber day);

} // namespace qinghe::crash
