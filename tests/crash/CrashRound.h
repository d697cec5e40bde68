#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace qinghe::crash {

struct CrashSettings {
    std::string runner;  // the scenario runner executable
    std::string work;    // where the rounds' folders are made
};

// How long the steps take on this machine, learnt as the rounds go, so that a kill after a delay
// lands inside the step that follows a mark.
struct Pace {
    std::chrono::microseconds startUp{30000};
    std::chrono::microseconds operation{5000};
};

// What the kills met, over all rounds.
struct Tally {
    int kills = 0;
    int killsDuringStartUp = 0;
    int killsAtRest = 0;          // after the whole burst had run
    int mirrorsLeftBehind = 0;    // a mirror differed from its primary right after the kill
    int countsLeftOff = 0;        // the stored count was off right after the kill
};

// One round: fresh folders, a start and a burst killed at a random point, a restart checked and a
// second burst killed, and a last restart checked. What went wrong, or nothing.
std::optional<std::string> runRound(const CrashSettings& settings, std::uint64_t seed, Pace& pace, Tally& tally);

} // namespace qinghe::crash
