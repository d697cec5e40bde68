#include "GeneratedLedger.h"

#include "ledger/IndexAddition.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "storage/DateIndexBuild.h"
#include "storage/LedgerLoad.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace qinghe::bench {
namespace {

MainState generatedState(int records)
{
    MainState state;
    fillCatalogue(state);
    if (loadLedger(generatedLedgerFile(records), state))
        throw std::runtime_error("generated ledger did not load");
    return state;
}

void BM_BuildDateIndex(benchmark::State& run)
{
    const MainState state = generatedState(static_cast<int>(run.range(0)));
    std::ostringstream transcript;
    ScriptWorld world(transcript);
    ScriptedPlatform platform(world);
    DateIndex index;
    for (auto _ : run) {
        benchmark::DoNotOptimize(buildDateIndex(state, index, platform));
        benchmark::ClobberMemory();
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(BM_BuildDateIndex)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One entry into the index of a full-sized ledger (the lists grow by one item per iteration).
void BM_AddRecordToIndex(benchmark::State& run)
{
    const MainState state = generatedState(static_cast<int>(run.range(0)));
    std::ostringstream transcript;
    ScriptWorld world(transcript);
    ScriptedPlatform platform(world);
    DateIndex index;
    buildDateIndex(state, index, platform);
    std::int16_t product = 1;
    for (auto _ : run) {
        const RecordItem item{dayFromCivil(2023, 6, 15), 600, product};
        benchmark::DoNotOptimize(refusalToAdd(index, state, item));
        addRecordToIndex(index, state, item);
        product = static_cast<std::int16_t>(product % kCatalogueSlots + 1);
    }
}
BENCHMARK(BM_AddRecordToIndex)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qinghe::bench
