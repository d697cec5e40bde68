// What durable writes cost. Each write waits until the disk holds it, and a change of the ledger
// writes four times: the record and the live count, each to the primary and to its mirror. Run
// once with TMPDIR on a disk and once on a memory file system (/dev/shm), where a flush costs
// nothing: the difference is what the flushes cost.
#include "GeneratedFolders.h"

#include "platform/scripted/ScriptedPlatform.h"
#include "ui/ClickableLabel.h"
#include "ui/LedgerApp.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QPushButton>

#include <random>
#include <sstream>

namespace qinghe::bench {
namespace {

constexpr int kFullLedger = 100000;

// One record of a ledger file of 100000 records rewritten in place, flushed.
void BM_FlushedRecordWrite(benchmark::State& run)
{
    const GeneratedFolders generated(kFullLedger);
    PosixFileSystem files;
    const std::unique_ptr<DataFile> ledger = files.openFile(generated.folders().programFile(kLedgerFileName), OpenMode::ExistingOnly);
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint64_t> slot(0, kFullLedger - 1);
    const LedgerRecordBytes bytes = encodeLedgerRecord({1, 600, 45000.0});
    for (auto _ : run)
        if (!ledger->writeAt(slot(random) * kLedgerRecordSize, bytes))
            run.SkipWithError("the write failed");
}
BENCHMARK(BM_FlushedRecordWrite)->Unit(benchmark::kMicrosecond);

// A whole copy of a ledger file of 100000 records, as when a mirror is made or brought level:
// written beside it, flushed, renamed into place and the folder flushed.
void BM_CopyOfAFullLedger(benchmark::State& run)
{
    const GeneratedFolders generated(kFullLedger);
    PosixFileSystem files;
    for (auto _ : run)
        if (!files.copyFile(generated.folders().programFile(kLedgerFileName), generated.folders().programFile("copy.dat")))
            run.SkipWithError("the copy failed");
}
BENCHMARK(BM_CopyOfAFullLedger)->Unit(benchmark::kMillisecond);

// One entry that makes the ledger 100000 records long, from "登  记" to "确  定", with its four
// flushed writes and the redraw; the record is deleted again outside the measured time.
void BM_EntryOfThe100000thRecord(benchmark::State& run)
{
    const GeneratedFolders generated(kFullLedger - 1);
    std::ostringstream transcript;
    ScriptWorld world(transcript);
    ScriptedPlatform platform(world);
    LedgerApp app(platform, generated.folders());
    app.start();
    app.session().access.AllowOthersToRecord = true;
    app.session().access.AllowOthersToDelete = true;
    EntryWidgets& entry = app.form1().entry;
    for (auto _ : run) {
        entry.Command4->click();
        // As the operator picks a product from the opened list.
        entry.Combo2->setCurrentIndex(0);
        emit entry.Combo2->activated(0);
        entry.Command5->click();
        run.PauseTiming();
        if (app.session().ledger.LiveCount() != kFullLedger)
            run.SkipWithError("nothing was recorded");
        world.answers.push_back({"yes", {}});
        app.form1().list.Labrq[0]->doubleClicked();
        transcript.str({});
        run.ResumeTiming();
    }
}
BENCHMARK(BM_EntryOfThe100000thRecord)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qinghe::bench
