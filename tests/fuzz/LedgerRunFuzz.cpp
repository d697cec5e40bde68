// Past the readers: a catalogue and a ledger that load are indexed, every report is drawn, and
// a record is taken out of the index and put back, as a deletion and an entry do. The input is
// the live count the settings file stored (4 bytes), the length of sp.dat (2 bytes), sp.dat, and
// the rest is shuju.dat.
#include "FuzzCheck.h"

#include "catalogue/CatalogueLoad.h"
#include "index/IndexAddition.h"
#include "index/IndexBuild.h"
#include "index/IndexRemoval.h"
#include "ledger/LedgerLoad.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "reports/WholeReport.h"
#include "storage/LittleEndian.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using namespace qinghe;

// The records the reports that include expenses count, over every period of a kind.
std::int64_t countedInReport(ReportKind kind, const DateIndex& index, const Catalogue& products)
{
    ReportWorkList Combo4;
    std::int64_t counted = 0;
    for (const ReportRow& row : wholeReport(kind, index, products, Combo4, 0, false))
        counted += row.count;
    return counted;
}

void checkEveryReport(const DateIndex& index, const Catalogue& products, std::int64_t liveCount)
{
    for (int at = 0; at < kReportKindCount; ++at) {
        const ReportKind kind = *reportKindAt(at);
        const std::int64_t counted = countedInReport(kind, index, products);
        if (includesExpenses(kind))
            QINGHE_FUZZ_CHECK(counted == liveCount);
        else
            QINGHE_FUZZ_CHECK(counted <= liveCount);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kHead = sizeof(std::int32_t) + sizeof(std::uint16_t);
    if (size < kHead)
        return 0;
    const std::span<const std::byte> input(reinterpret_cast<const std::byte*>(data), size);
    const auto storedCount = readLittleEndian<std::int32_t>(input, 0);
    const std::size_t catalogueSize = std::min<std::size_t>(readLittleEndian<std::uint16_t>(input, 4), size - kHead);
    // The reader is given whole slots, zeros after the end, as the file reader pads them.
    std::vector<std::byte> catalogueFile(kCatalogueRecordSize * kCatalogueSlots);
    std::ranges::copy(input.subspan(kHead, std::min(catalogueSize, catalogueFile.size())), catalogueFile.begin());
    Catalogue products{};
    loadCatalogue(catalogueFile, products);
    Ledger ledger;
    if (loadLedger(input.subspan(kHead + catalogueSize), storedCount, products, ledger))
        return 0;

    static std::ostringstream transcript;
    static ScriptWorld world(transcript);
    static ScriptedPlatform platform(world);
    DateIndex index;
    const BuildOutcome built = buildDateIndex(ledger.Records, products, index, platform);
    if (!built.completed) {
        QINGHE_FUZZ_CHECK(built.refusal.has_value());
        return 0;
    }
    const std::int64_t live = ledger.LiveCount();
    QINGHE_FUZZ_CHECK(index.RecordLists[0].size() == static_cast<std::size_t>(live));
    checkEveryReport(index, products, live);
    if (ledger.Records.empty())
        return 0;

    const RecordItem last = recordItemOf(ledger.Records.back());
    const std::int32_t expenses = index.ExpenseRecordCount;
    removeRecordFromIndex(index, products, last);
    checkEveryReport(index, products, live - 1);
    QINGHE_FUZZ_CHECK(!refusalToAdd(index, static_cast<std::int32_t>(live - 1), last));
    addRecordToIndex(index, products, last);
    checkEveryReport(index, products, live);
    QINGHE_FUZZ_CHECK(index.ExpenseRecordCount == expenses);
    return 0;
}
