#include "GeneratedFolders.h"

#include "ledger/LedgerCopies.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "storage/DataStore.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace qinghe::bench {
namespace {

// A store over a generated program folder whose mirrors were made from its files, as after the
// first start; held open as for a run.
struct OpenStore {
    explicit OpenStore(const GeneratedFolders& generated) : world(transcript), platform(world), store(platform, generated.folders())
    {
        store.claimSingleInstance();
        store.claimExistingMirrors();
        store.restoreMissingPrimaries();
        store.openPrimaries();
        store.openMirrors();
    }
    std::ostringstream transcript;
    ScriptWorld world;
    ScriptedPlatform platform;
    DataStore store;
};

// What start-up does with the ledger's mirror once it has read the ledger file: the mirror read
// piece by piece and compared with it.
void BM_LedgerMirrorComparedAtStart(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    OpenStore open(generated);
    const std::vector<std::byte> file = *open.store.readPrimary(MirroredFile::Ledger);
    for (auto _ : run)
        benchmark::DoNotOptimize(open.store.mirrorSameAs(MirroredFile::Ledger, file));
}
BENCHMARK(BM_LedgerMirrorComparedAtStart)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMillisecond);

// The same when the copies differ: the whole mirror read, and judged one interrupted change apart
// or not.
void BM_LedgerCopiesCompared(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    OpenStore open(generated);
    const std::vector<std::byte> file = *open.store.readPrimary(MirroredFile::Ledger);
    for (auto _ : run) {
        const std::optional<std::vector<std::byte>> mirror = open.store.readMirror(MirroredFile::Ledger);
        benchmark::DoNotOptimize(ledgerCopiesOneChangeApart(file, *mirror));
    }
}
BENCHMARK(BM_LedgerCopiesCompared)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMillisecond);

// The mirrors brought level after the first page is shown, when start-up found the ledger and its
// mirror the same: only the small settings file is read again.
void BM_MirrorsLevelledAfterTheFirstPage(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    OpenStore open(generated);
    open.store.noteLevelAtStart(MirroredFile::Ledger);
    const std::string keep = generated.folders().mirror + "/kept";
    for (auto _ : run)
        open.store.levelMirrors(keep);
}
BENCHMARK(BM_MirrorsLevelledAfterTheFirstPage)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qinghe::bench
