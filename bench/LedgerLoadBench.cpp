/*
 * Times loadLedger over generated ledger bytes of 10000, 100000 and 999999 slots, reusing one
 * Ledger across iterations.
 */
#include "GeneratedLedger.h"

#include "ledger/LedgerLoad.h"

#include <benchmark/benchmark.h>

namespace qinghe::bench {
namespace {

void BM_LoadLedger(benchmark::State& run)
{
    const std::vector<std::byte> file = generatedLedgerFile(static_cast<int>(run.range(0)));
    const Catalogue products = generatedCatalogue();
    Ledger ledger;
    for (auto _ : run) {
        // The live count passed must match the file's deletions: 990000 for 999999 slots.
        benchmark::DoNotOptimize(loadLedger(file, liveRecordsIn(static_cast<int>(run.range(0))), products, ledger));
        benchmark::DoNotOptimize(ledger.Records.data());
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(BM_LoadLedger)->Arg(10000)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qinghe::bench
