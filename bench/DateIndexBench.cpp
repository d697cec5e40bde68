#include "GeneratedLedger.h"

#include "index/IndexAddition.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "index/IndexBuild.h"
#include "index/IndexLimits.h"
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

// The longest move a day can make in its orders: of as many days as the index holds, all alike,
// one gains a record that lifts it from the bottom to the top by amount and count, then loses it
// again. An iteration is two such moves in every order.
void BM_DayMovesAcrossItsOrders(benchmark::State& run)
{
    const DayNumber first = dayFromCivil(2000, 1, 1);
    const Currency price = Currency::fromYuan(10);
    std::vector<DayItem> alike;
    for (DayNumber day = first; day < first + kDayCapacity; ++day)
        alike.push_back({day, withRecord(DayFigures{}, price)});
    DayTable days;
    days.assign(alike);
    const Currency large = Currency::fromYuan(1000000);
    for (auto _ : run) {
        days.addRecord(first, large);
        days.removeRecord(first, large);
    }
}
BENCHMARK(BM_DayMovesAcrossItsOrders)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qinghe::bench
