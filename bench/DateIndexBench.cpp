#include "GeneratedLedger.h"

#include "index/IndexAddition.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "index/IndexBuild.h"
#include "ledger/LedgerLoad.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace qinghe::bench {
namespace {

Ledger generatedLedger(const Catalogue& products, int records)
{
    Ledger ledger;
    if (loadLedger(generatedLedgerFile(records), liveRecordsIn(records), products, ledger))
        throw std::runtime_error("generated ledger did not load");
    return ledger;
}

void BM_BuildDateIndex(benchmark::State& run)
{
    const Catalogue products = generatedCatalogue();
    const Ledger ledger = generatedLedger(products, static_cast<int>(run.range(0)));
    std::ostringstream transcript;
    ScriptWorld world(transcript);
    ScriptedPlatform platform(world);
    DateIndex index;
    for (auto _ : run) {
        benchmark::DoNotOptimize(buildDateIndex(ledger.Records, products, index, platform));
        benchmark::ClobberMemory();
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(BM_BuildDateIndex)->Arg(10000)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMillisecond);

// One entry into the index of a full-sized ledger (the lists grow by one item per iteration).
void BM_AddRecordToIndex(benchmark::State& run)
{
    const Catalogue products = generatedCatalogue();
    const Ledger ledger = generatedLedger(products, static_cast<int>(run.range(0)));
    std::ostringstream transcript;
    ScriptWorld world(transcript);
    ScriptedPlatform platform(world);
    DateIndex index;
    buildDateIndex(ledger.Records, products, index, platform);
    std::int16_t product = 1;
    for (auto _ : run) {
        const RecordItem item{dayFromCivil(2023, 6, 15), 600, product};
        benchmark::DoNotOptimize(refusalToAdd(index, ledger.LiveCount(), item));
        addRecordToIndex(index, products, item);
        product = static_cast<std::int16_t>(product % kCatalogueSlots + 1);
    }
}
BENCHMARK(BM_AddRecordToIndex)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qinghe::bench
