// Kills the program in the middle of bursts of entries and deletions and checks that no
// confirmed record is lost:
//   qinghe-crash-test --runner QINGHE_SCENARIO [--rounds N] [--seed S] [--work FOLDER]
// Round i plays seed S + i; a failing round names its seed, and `--seed THAT --rounds 1` plays it
// again (the same files and bursts; the moment of a kill after a delay varies with the machine).
#include "CrashRound.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

namespace {

int usage()
{
    std::cerr << "usage: qinghe-crash-test --runner QINGHE_SCENARIO [--rounds N] [--seed S] [--work FOLDER]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    qinghe::crash::CrashSettings settings;
    int rounds = 200;
    std::uint64_t seed = std::random_device{}();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--runner")
            settings.runner = value;
        else if (option == "--rounds")
            rounds = std::stoi(value);
        else if (option == "--seed")
            seed = std::stoull(value);
        else if (option == "--work")
            settings.work = value;
        else
            return usage();
    }
    if (settings.runner.empty() || argc % 2 == 0)
        return usage();
    // A folder of its own, so that runs side by side never share a round's files.
    const bool ownWork = settings.work.empty();
    if (ownWork) {
        std::string pattern = (std::filesystem::temp_directory_path() / "qinghe-crash-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "cannot make a folder for the rounds\n";
            return 2;
        }
        settings.work = pattern;
    }
    // A runner that died leaves its input pipe without a reader; that is answered, not fatal.
    std::signal(SIGPIPE, SIG_IGN);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    std::cout << "crash test: " << rounds << " rounds from seed " << seed << std::endl;
    qinghe::crash::Pace pace;
    qinghe::crash::Tally tally;
    for (int round = 0; round < rounds; ++round) {
        const std::uint64_t roundSeed = seed + static_cast<std::uint64_t>(round);
        std::optional<std::string> failure;
        try {
            failure = qinghe::crash::runRound(settings, roundSeed, pace, tally);
        } catch (const std::exception& error) {
            failure = std::string("the driver could not go on: ") + error.what();
        }
        if (failure) {
            std::cout << "FAIL round " << round + 1 << ", seed " << roundSeed << ": " << *failure << "\n"
                      << "play it again: " << argv[0] << " --runner " << settings.runner << " --seed " << roundSeed
                      << " --rounds 1" << std::endl;
            return 1;
        }
    }
    if (ownWork)
        std::filesystem::remove_all(settings.work);
    std::cout << "passed: " << tally.kills << " kills, " << tally.killsDuringStartUp << " during a start, "
              << tally.killsAtRest << " after the whole burst; a mirror was left behind its primary by "
              << tally.mirrorsLeftBehind << " kills and the stored count off by " << tally.countsLeftOff << std::endl;
    return 0;
}
