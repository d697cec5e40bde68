// The ledger reader: the first four bytes are the live count the settings file stored, the rest
// is shuju.dat.
#include "FuzzCheck.h"

#include "ledger/LedgerLoad.h"
#include "storage/LittleEndian.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace {

// Sales and expenses, and empty slots whose records count for nothing.
qinghe::Catalogue fuzzCatalogue()
{
    qinghe::Catalogue products{};
    for (std::size_t slot = 1; slot < products.size(); slot += 2)
        products[slot] = {"商品", static_cast<float>(static_cast<int>(slot % 7) - 3) * 1.5F};
    return products;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(std::int32_t))
        return 0;
    const std::span<const std::byte> input(reinterpret_cast<const std::byte*>(data), size);
    const auto storedCount = qinghe::readLittleEndian<std::int32_t>(input, 0);
    static const qinghe::Catalogue products = fuzzCatalogue();
    qinghe::Ledger ledger;
    if (qinghe::loadLedger(input.subspan(sizeof(std::int32_t)), storedCount, products, ledger)) {
        QINGHE_FUZZ_CHECK(ledger.Records.empty() && ledger.SlotCount == 0 && ledger.FreeSlots.empty());
        return 0;
    }
    const std::int64_t difference = static_cast<std::int64_t>(ledger.LiveCount()) - storedCount;
    QINGHE_FUZZ_CHECK(difference >= -1 && difference <= 1);
    QINGHE_FUZZ_CHECK(ledger.LiveCount() <= qinghe::kRecordCapacity);
    QINGHE_FUZZ_CHECK(std::ranges::is_sorted(ledger.FreeSlots));
    QINGHE_FUZZ_CHECK(ledger.FreeSlots.empty() || ledger.FreeSlots.back() < ledger.SlotCount);
    QINGHE_FUZZ_CHECK(std::ranges::all_of(ledger.Records, qinghe::isSoundLiveRecord));
    return 0;
}
