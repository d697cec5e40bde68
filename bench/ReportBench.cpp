#include "GeneratedFolders.h"

#include "platform/scripted/ScriptedPlatform.h"
#include "reports/ReportBuild.h"
#include "ui/ClickableLabel.h"
#include "ui/LedgerApp.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QScrollBar>

#include <sstream>

namespace qinghe::bench {
namespace {

// The program started on a generated ledger (100000 records unless told): five years, 60 months,
// about 1800 days and 511 products, so the summaries are as large at any size.
class StartedLedger {
public:
    explicit StartedLedger(int ledgerSlots = 100000) : generated_(ledgerSlots), platform_(world_), app_(platform_, generated_.folders())
    {
        app_.start();
    }

    bool ready() { return app_.session().view.ViewReady; }
    Session& session() { return app_.session(); }
    ReportWidgets& report() { return app_.form1().report; }

    // The operator picks report kind `kind` in the selector.
    void choose(int kind)
    {
        report().Combo3->setCurrentIndex(kind);
        emit report().Combo3->activated(kind);
    }

private:
    GeneratedFolders generated_;
    std::ostringstream transcript_;
    ScriptWorld world_{transcript_};
    ScriptedPlatform platform_;
    LedgerApp app_;
};

void allKinds(benchmark::internal::Benchmark* bench)
{
    for (int kind = 0; kind < kReportKindCount; ++kind)
        bench->Arg(kind);
}

// Choosing a kind as the refresh after an entry does: the work list sorted afresh (the day report
// has none) and one page drawn into the 30 rows. The direction alternates, so that every page
// drawn differs from the one before, as a change of kind does.
void BM_ReportKindChosen(benchmark::State& run)
{
    StartedLedger ledger(static_cast<int>(run.range(0)));
    if (!ledger.ready())
        run.SkipWithError("start-up did not finish");
    const int kind = static_cast<int>(run.range(1));
    TableView& order = ledger.session().view.report(familyOf(static_cast<ReportKind>(kind)));
    for (auto _ : run) {
        order.descending = !order.descending;
        ledger.session().view.ShownReport.reset();
        ledger.choose(kind);
    }
}
BENCHMARK(BM_ReportKindChosen)
    ->ArgsProduct({{100000, kLargeLedgerSlots}, benchmark::CreateDenseRange(0, kReportKindCount - 1, 1)})
    ->Unit(benchmark::kMicrosecond);

// The same without the window: sorting the work list and making the page's rows.
void BM_ReportBuilt(benchmark::State& run)
{
    StartedLedger ledger;
    Session& session = ledger.session();
    const auto kind = static_cast<ReportKind>(run.range(0));
    for (auto _ : run)
        benchmark::DoNotOptimize(buildReport(kind, session.index, session.Products, session.view.workList, {}, true));
}
BENCHMARK(BM_ReportBuilt)->Apply(allKinds)->Unit(benchmark::kMicrosecond);

// Moving the page bar of a kind through all its pages; nothing is sorted again.
void BM_ReportPaged(benchmark::State& run)
{
    StartedLedger ledger;
    const int kind = static_cast<int>(run.range(0));
    ledger.choose(kind);
    QScrollBar* bar = ledger.report().VScroll3[static_cast<std::size_t>(kind & 3)];
    if (bar->maximum() == 0)
        run.SkipWithError("the report has a single page");
    int page = 0;
    for (auto _ : run) {
        page = page == bar->maximum() ? 0 : page + 1;
        bar->setValue(page);
    }
}
BENCHMARK(BM_ReportPaged)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

// Clicking the three headers in turn: each click changes the order and builds the kind again.
void BM_ReportHeaderClicked(benchmark::State& run)
{
    StartedLedger ledger;
    const int kind = static_cast<int>(run.range(0));
    ledger.choose(kind);
    std::size_t header = 0;
    for (auto _ : run) {
        header = (header + 1) % ledger.report().Labgx.size();
        emit ledger.report().Labgx[header]->clicked();
    }
}
BENCHMARK(BM_ReportHeaderClicked)->Apply(allKinds)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qinghe::bench
