#include "GeneratedFolders.h"

#include "offline/BooksExport.h"
#include "offline/FolderCheck.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace qinghe::bench {
namespace {

const LocalDateTime kToday{dayFromCivil(2026, 12, 12), 9 * 60};

// `qinghe-ledger export`: the start-up's reading of the folders, the database built and written
// whole. Comparable with BM_StartUp at the same size.
void BM_BooksExportedToSqlite(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    const std::string target = (std::filesystem::temp_directory_path() / "qinghe-bench-books.sqlite").string();
    PosixFileSystem disk;
    for (auto _ : run) {
        const BooksExportOutcome outcome = exportBooks(disk, generated.folders(), kToday, target, std::nullopt);
        if (outcome.status != 0)
            run.SkipWithError(outcome.message.c_str());
    }
    run.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(target)) / (1024.0 * 1024.0);
    std::filesystem::remove(target);
}
BENCHMARK(BM_BooksExportedToSqlite)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMillisecond);

// `qinghe-ledger check`: the folders read as a start-up reads them, the newest backup too.
void BM_FoldersChecked(benchmark::State& run)
{
    const GeneratedFolders generated(static_cast<int>(run.range(0)));
    PosixFileSystem disk;
    for (auto _ : run)
        benchmark::DoNotOptimize(checkFolders(disk, generated.folders(), kToday));
}
BENCHMARK(BM_FoldersChecked)->Arg(100000)->Arg(kLargeLedgerSlots)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qinghe::bench
