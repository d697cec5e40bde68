#pragma once

#include "storage/CalendarDate.h"
#include "storage/DataFolders.h"

#include <compare>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace qinghe::crash {

// A record is known by its date and minute: the bursts never give two records the same pair.
struct RecordKey {
    DayNumber day = 0;
    std::int16_t minute = 0;
    auto operator<=>(const RecordKey&) const = default;
};
using RecordSet = std::multiset<RecordKey>;

std::string keyText(const RecordKey& key);

// What the files hold after a run of the program ended.
struct DataOnDisk {
    RecordSet live;              // the live records of shuju.dat
    std::int32_t storedCount = 0; // the live count in set.dat
    bool mirrorsLevel = false;   // both mirrors equal their primaries byte for byte
    std::vector<std::string> problems; // records no program could have written
};

DataOnDisk readDataOnDisk(const DataFolders& folders);

// What must hold once a start has ended: the count is right, both mirrors equal their primaries,
// and the day's backup is complete with no backup cut short left beside it. Each failure, in words.
std::vector<std::string> problemsAfterStart(const DataFolders& folders, const DataOnDisk& data, DayNumber today);

} // namespace qinghe::crash
