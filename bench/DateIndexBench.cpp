#include "GeneratedLedger.h"

#include "ledger/IndexAddition.h"
#include "storage/DateIndexBuild.h"
#include "storage/LedgerLoad.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace qinghe::bench {
namespace {

// Windows without events to run: the build pays only for reading the clock and yielding.
class NoWindowsPlatform final : public Platform {
public:
    bool fileExists(const std::string&) override { return false; }
    std::unique_ptr<DataFile> openFile(const std::string&, OpenMode) override { return nullptr; }
    std::unique_ptr<DataFile> openLocked(const std::string&, OpenMode) override { return nullptr; }
    bool copyFile(const std::string&, const std::string&) override { return false; }
    bool makeFolder(const std::string&) override { return false; }
    LocalDateTime now() override { return {}; }
    std::int64_t steadyMilliseconds() override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    MessageAnswer showMessage(const std::string&, const std::string&, MessageIcon, MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void beep() override {}
    void letEventsRun() override {}
    void endProcess() override {}
    bool processEnded() const override { return false; }
};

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
    NoWindowsPlatform platform;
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
    NoWindowsPlatform platform;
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
