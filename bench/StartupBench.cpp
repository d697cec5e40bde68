#include "GeneratedLedger.h"

#include "ledger/LedgerPage.h"
#include "platform/posix/PosixFiles.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "storage/InstalledFiles.h"
#include "ui/LedgerApp.h"

#include <benchmark/benchmark.h>

#include <QScrollBar>

#include <filesystem>
#include <sstream>

namespace qinghe::bench {
namespace {

// A program folder holding a generated ledger of `records` records and its catalogue.
class GeneratedFolders {
public:
    explicit GeneratedFolders(int records)
    {
        const std::filesystem::path base = std::filesystem::temp_directory_path() / ("qinghe-bench-" + std::to_string(records));
        std::filesystem::remove_all(base);
        folders_ = {(base / "program").string(), (base / "mirror").string()};
        PosixFileSystem files;
        files.makeFolder(folders_.program);
        installDataFiles(files, folders_.program);
        const Catalogue catalogue = generatedCatalogue();
        const auto sp = files.openFile(folders_.programFile(kCatalogueFileName), OpenMode::CreateIfMissing);
        for (int slot = 1; slot <= kCatalogueSlots; ++slot) {
            const Product& product = catalogue[static_cast<std::size_t>(slot)];
            sp->writeAt(static_cast<std::uint64_t>(slot - 1) * kCatalogueRecordSize, *encodeCatalogueRecord({product.name, product.price}));
        }
        files.openFile(folders_.programFile(kLedgerFileName), OpenMode::ExistingOnly)->writeAt(0, generatedLedgerFile(records));
        const auto settings = files.openFile(folders_.programFile(kSettingsFileName), OpenMode::ExistingOnly);
        settings->writeAt(kLiveCountOffset, encodeLiveCount(records));
        settings->writeAt(settingsRecordOffset(kAdminPasswordRecord), *encodeSettingsText("abcd"));
        base_ = base;
    }
    ~GeneratedFolders() { std::filesystem::remove_all(base_); }
    const DataFolders& folders() const { return folders_; }

private:
    std::filesystem::path base_;
    DataFolders folders_;
};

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
