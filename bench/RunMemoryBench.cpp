/*
 * Measures a run's peak memory by starting this benchmark binary again with kOneRunOption. The run
 * happens in a child process, so the memory of benchmarks run earlier doesn't raise its high-water
 * mark. The child runs oneRun and prints three peaks, and its exit status tells the parent whether
 * every step succeeded.
 */
#include "PeakMemory.h"
#include "StartedProgram.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace qinghe::bench {

int oneRun(const std::string& program, const std::string& mirror, const std::string& file)
{
    std::ostringstream transcript;
    ScriptWorld world(transcript);
    ScriptedPlatform platform(world);
    LedgerApp app(platform, {program, mirror});
    app.start();
    // VmHWM never falls, so each reading is the peak up to that step, and afterExport is the whole
    // run's.
    const double afterStart = peakMegabytes();
    app.session().access.AllowOthersToDelete = true;
    world.answers.push_back({"yes", {}});
    const std::int32_t before = app.session().ledger.LiveCount();
    app.form1().list.Labrq[0]->doubleClicked();
    const double afterDeletion = peakMegabytes();
    world.answers.push_back({"ok", file});
    exportLedger(app.session());
    const double afterExport = peakMegabytes();
    std::printf("%.1f %.1f %.1f\n", afterStart, afterDeletion, afterExport);
    const bool done = app.session().view.ViewReady && app.session().ledger.LiveCount() == before - 1
        && transcript.str().find("已导出") != std::string::npos;
    return done ? 0 : 1;
}

namespace {

// Peak memory over a run of its own: start-up, a deletion, an export of the whole ledger. The
// counters are the peak after each step, the last one the run's.
void BM_PeakMemoryOfARun(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    const std::string file = generated.folders().programFile("全部账目.csv");
    // The paths are wrapped in single quotes for the shell that popen runs.
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " + kOneRunOption + " '"
        + generated.folders().program + "' '" + generated.folders().mirror + "' '" + file + "'";
    double peaks[3] = {};
    for (auto _ : run) {
        FILE* child = ::popen(command.c_str(), "r");
        // An iteration fails if the child can't start, prints fewer than three numbers or exits
        // non-zero.
        if (child == nullptr || std::fscanf(child, "%lf %lf %lf", &peaks[0], &peaks[1], &peaks[2]) != 3 || ::pclose(child) != 0)
            run.SkipWithError("the run did not finish");
    }
    // The counters hold only the last iteration's readings, not an average over the three.
    run.counters["start_MiB"] = peaks[0];
    run.counters["deletion_MiB"] = peaks[1];
    run.counters["export_MiB"] = peaks[2];
}
BENCHMARK(BM_PeakMemoryOfARun)->Arg(100000)->Arg(kLargeLedgerSlots)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qinghe::bench
