#include "StartedProgram.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace qinghe::bench {
namespace {

// One deletion from the double-click on, with the question answered, the file, mirror and count
// writes, every in-place correction, and the redraw of the list page, the current report and the
// totals.
void BM_DeleteRecord(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    StartedProgram started(generated);
    if (!started.deleteFirstRow())
        run.SkipWithError("nothing was deleted");
    for (auto _ : run)
        if (!started.deleteFirstRow())
            run.SkipWithError("nothing was deleted");
}
BENCHMARK(BM_DeleteRecord)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMicrosecond);

// The first deletion of a run, which finds its slot as every later one does.
void BM_FirstDeletionOfARun(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    std::optional<StartedProgram> started;
    for (auto _ : run) {
        run.PauseTiming();
        started.emplace(generated);
        run.ResumeTiming();
        if (!started->deleteFirstRow())
            run.SkipWithError("nothing was deleted");
    }
}
BENCHMARK(BM_FirstDeletionOfARun)->Arg(100000)->Arg(kLargeLedgerSlots)->Iterations(5)->Unit(benchmark::kMicrosecond);

// One entry from "登  记" to "确  定", with its writes and the redraw; a record of the page shown
// is deleted again outside the measured time, so the ledger keeps its size.
void BM_EnterRecord(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    StartedProgram started(generated);
    for (auto _ : run) {
        if (!started.enterFirstProduct())
            run.SkipWithError("nothing was recorded");
        run.PauseTiming();
        if (!started.deleteFirstRow())
            run.SkipWithError("nothing was deleted");
        run.ResumeTiming();
    }
}
BENCHMARK(BM_EnterRecord)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qinghe::bench
