#include "GeneratedFolders.h"

#include "ledger/LedgerPage.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "ui/LedgerApp.h"

#include <benchmark/benchmark.h>

#include <QScrollBar>

#include <fstream>
#include <sstream>
#include <string>

namespace qinghe::bench {
namespace {

// The most memory the process has held, from the kernel's count.
double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// A whole start-up: the windows made, the files checked and read, the catalogue, the ledger
// loaded, the index built, the first page and the totals drawn, the mirrors opened.
void BM_StartUp(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    std::ostringstream transcript;
    ScriptWorld world(transcript);
    for (auto _ : run) {
        ScriptedPlatform platform(world);
        LedgerApp app(platform, generated.folders());
        app.start();
        if (!app.session().view.ViewReady)
            run.SkipWithError("start-up did not finish");
    }
    run.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_StartUp)->Arg(10000)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMillisecond);

// Paging through the ledger in each order (0 date, 1 name, 2 price), a page far from the last.
void BM_LedgerPaging(benchmark::State& run)
{
    const int ledgerSlots = static_cast<int>(run.range(0));
    const GeneratedFolders generated(ledgerSlots);
    std::ostringstream transcript;
    ScriptWorld world(transcript);
    ScriptedPlatform platform(world);
    LedgerApp app(platform, generated.folders());
    app.start();
    app.session().view.Ledger.sortColumn = static_cast<int>(run.range(1));
    const int pages = lastPageOf(liveRecordsIn(ledgerSlots)) + 1;
    int page = 0;
    for (auto _ : run) {
        page = (page + 997) % pages;
        app.form1().list.VScroll1->setValue(page);
    }
}
BENCHMARK(BM_LedgerPaging)->ArgsProduct({{100000, kLargeLedgerSlots}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qinghe::bench
