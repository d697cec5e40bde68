#include "GeneratedFolders.h"

#include "platform/scripted/ScriptedPlatform.h"
#include "ui/ClickableLabel.h"
#include "ui/LedgerApp.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>

namespace qinghe::bench {
namespace {

// The program started on the generated ledger, with deleting allowed and every question answered
// Yes.
struct StartedLedger {
    explicit StartedLedger(const GeneratedFolders& generated) : world(transcript), platform(world), app(platform, generated.folders())
    {
        app.start();
        app.session().access.AllowOthersToDelete = true;
    }
    // A double-click on the first row of the list, answered Yes; false when nothing was deleted.
    bool deleteFirstRow()
    {
        const std::int32_t before = app.session().ledger.LiveCount();
        world.answers.push_back({"yes", {}});
        app.form1().list.Labrq[0]->doubleClicked();
        transcript.str({});
        return app.session().ledger.LiveCount() == before - 1;
    }

    std::ostringstream transcript;
    ScriptWorld world;
    ScriptedPlatform platform;
    LedgerApp app;
};

// One deletion from the double-click on, with the question answered, the
// file, mirror and count writes, every in-place correction, and the redraw of the list page,
// the current report and the totals.
void BM_DeleteRecord(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    StartedLedger started(generated);
    // The first deletion reads the ledger file once to learn where each record lies.
    if (!started.deleteFirstRow())
        run.SkipWithError("nothing was deleted");
    for (auto _ : run)
        if (!started.deleteFirstRow())
            run.SkipWithError("nothing was deleted");
}
BENCHMARK(BM_DeleteRecord)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMicrosecond);

// The first deletion of a run, which also reads the ledger file once.
void BM_FirstDeletionOfARun(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    std::optional<StartedLedger> started;
    for (auto _ : run) {
        run.PauseTiming();
        started.emplace(generated);
        run.ResumeTiming();
        if (!started->deleteFirstRow())
            run.SkipWithError("nothing was deleted");
    }
}
BENCHMARK(BM_FirstDeletionOfARun)->Arg(100000)->Arg(kLargeLedgerSlots)->Iterations(5)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qinghe::bench
