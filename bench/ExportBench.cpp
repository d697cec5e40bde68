#include "GeneratedLedger.h"

#include "index/IndexBuild.h"
#include "ledger/LedgerCsv.h"
#include "ledger/LedgerLoad.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "reports/ReportCsv.h"
#include "reports/WholeReport.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <stdexcept>

namespace qinghe::bench {
namespace {

// The index of a generated ledger, as start-up leaves it.
struct IndexedLedger {
    explicit IndexedLedger(int slots)
    {
        Ledger ledger;
        if (loadLedger(generatedLedgerFile(slots), liveRecordsIn(slots), products, ledger))
            throw std::runtime_error("generated ledger did not load");
        std::ostringstream transcript;
        ScriptWorld world(transcript);
        ScriptedPlatform platform(world);
        buildDateIndex(ledger.Records, products, index, platform);
    }

    Catalogue products = generatedCatalogue();
    DateIndex index;
};

// "导出全部账目": every record in date order as the file's bytes.
void BM_LedgerExported(benchmark::State& run)
{
    const IndexedLedger ledger(static_cast<int>(run.range(0)));
    for (auto _ : run)
        benchmark::DoNotOptimize(ledgerCsv(ledger.index.RecordLists[0], ledger.products, Barcodes{}));
    run.SetItemsProcessed(run.iterations() * static_cast<std::int64_t>(ledger.index.RecordLists[0].size()));
}
BENCHMARK(BM_LedgerExported)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMillisecond);

// "导出本报表" of each kind on a ledger of five years: every page read, then the file's bytes. The
// work list is sorted once, as the report on screen already is.
void BM_ReportExported(benchmark::State& run)
{
    IndexedLedger ledger(100000);
    const auto kind = static_cast<ReportKind>(run.range(0));
    ReportWorkList workList;
    for (auto _ : run) {
        const std::vector<ReportRow> rows = wholeReport(kind, ledger.index, ledger.products, workList, 1, true);
        benchmark::DoNotOptimize(reportCsv(kind, rows, dayFromCivil(2026, 12, 12)));
    }
}
BENCHMARK(BM_ReportExported)->DenseRange(0, kReportKindCount - 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qinghe::bench
