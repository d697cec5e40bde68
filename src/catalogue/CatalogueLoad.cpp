/*
 * Loads the product catalogue and words the warnings about it. The byte-level loadCatalogue
 * decodes one fixed-size record per slot into the Catalogue. The platform-level loadCatalogue
 * checks for a missing file, opens and reads a buffer the size of every slot, and hands it on. It
 * reports missing, refusal, damaged slots and the whole-slot count in a CatalogueOpening. Loading
 * creates nothing; createMissingCatalogue makes the file separately.
 */
#include "catalogue/CatalogueLoad.h"

#include "storage/StartupTexts.h"

#include <algorithm>
#include <vector>

namespace qinghe {

std::vector<int> loadCatalogue(std::span<const std::byte> catalogueFile, Catalogue& products)
{
    std::vector<int> damaged;
    // Every slot is cleared first, so slots past the data and damaged slots both end up empty.
    products.fill(Product{});
    for (int slot = 1; slot <= kCatalogueSlots; ++slot) {
        const std::size_t offset = static_cast<std::size_t>(slot - 1) * kCatalogueRecordSize;
        // Loading stops at the first record that does not fit entirely; with 2.5 records in the
        // span, slots 1 and 2 load and nothing after them is counted as damaged.
        if (offset + kCatalogueRecordSize > catalogueFile.size())
            break;
        std::optional<CatalogueEntry> entry = decodeCatalogueRecord(catalogueFile.subspan(offset).first<kCatalogueRecordSize>());
        if (entry)
            products[static_cast<std::size_t>(slot)] = Product{std::move(entry->name), entry->price};
        else
            damaged.push_back(slot);
    }
    return damaged;
}

std::string damagedProductsMessage(const std::vector<int>& slots)
{
    std::string numbers;
    for (const int slot : slots)
        numbers += (numbers.empty() ? "" : "、") + std::to_string(slot);
    return "商品数据文件 sp.dat 中第 " + numbers
        + " 号商品的记录已损坏，这些商品暂按空白处理，它们的记录金额按 0 计算。请在“个人设置”的“商品数据”中重新输入这些商品的名称和价格。";
}

CatalogueOpening loadCatalogue(Platform& platform, const DataFolders& folders, Catalogue& products)
{
    const std::string path = folders.programFile(kCatalogueFileName);
    // A missing catalogue is made only once the start is accepted: a refused start changes no
    // file, and the next start must still find it missing and say so.
    if (platform.accessOf(path) == FileAccess::Missing) {
        products.fill(Product{});
        // Missing, with no refusal, no damaged slots and zero whole slots.
        return {true, std::nullopt, {}, 0};
    }
    const std::unique_ptr<DataFile> file = platform.openFile(path, OpenMode::ExistingOnly);
    if (!file)
        return {false, texts::cannotOpenMessage(kCatalogueFileName, platform.accessOf(path)), {}, 0};
    // Reading past the end yields zeros, which decode as empty slots.
    std::vector<std::byte> bytes(kCatalogueRecordSize * kCatalogueSlots);
    // Any read failure is reported as unreadable, whatever the underlying cause.
    if (!file->readAt(0, bytes))
        return {false, texts::cannotOpenMessage(kCatalogueFileName, FileAccess::Unreadable), {}, 0};
    // The count comes from the real file size, capped at the slot count; a file holding 2.5
    // records gives 2.
    const auto wholeSlots = static_cast<int>(std::min<std::uint64_t>(file->size() / kCatalogueRecordSize, kCatalogueSlots));
    return {false, std::nullopt, loadCatalogue(bytes, products), wholeSlots};
}

void createMissingCatalogue(Platform& platform, const DataFolders& folders)
{
    // The returned handle is dropped at once, and a failure to create the file is not reported.
    platform.openFile(folders.programFile(kCatalogueFileName), OpenMode::CreateIfMissing);
}

std::string catalogueCutShortMessage(int wholeSlots)
{
    // For example, 0 gives "是空的" and 5 gives "只有前 5 号商品的记录".
    const std::string found = wholeSlots == 0 ? "是空的" : "只有前 " + std::to_string(wholeSlots) + " 号商品的记录";
    return "商品数据文件 sp.dat " + found
        + "，账本中有些记录的商品不在其中，这些记录暂时没有商品名称，金额按 0 计算。请退出程序后从备份恢复 sp.dat，"
          "或在“个人设置”的“商品数据”中重新输入商品和价格。";
}

} // namespace qinghe
