#include "GeneratedFolders.h"

#include "ledger/LedgerPage.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "ui/LedgerApp.h"

#include <benchmark/benchmark.h>

#include <QScrollBar>

#include <sstream>

namespace qinghe::bench {
namespace {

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
}
BENCHMARK(BM_StartUp)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Paging through a ledger of 100000 records in name order, the most costly order to draw.
void BM_LedgerPaging(benchmark::State& run)
{
    const GeneratedFolders generated(100000);
    std::ostringstream transcript;
    ScriptWorld world(transcript);
    ScriptedPlatform platform(world);
    LedgerApp app(platform, generated.folders());
    app.start();
    app.session().view.Ledger.SortKey = 1;
    int page = 0;
    for (auto _ : run) {
        page = (page + 997) % (lastPageOf(100000) + 1);
        app.form1().list.VScroll1->setValue(page);
    }
}
BENCHMARK(BM_LedgerPaging)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qinghe::bench
