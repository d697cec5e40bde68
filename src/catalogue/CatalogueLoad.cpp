#include "catalogue/CatalogueLoad.h"

#include "storage/StartupTexts.h"

#include <vector>

namespace qinghe {

std::vector<int> loadCatalogue(std::span<const std::byte> catalogueFile, Catalogue& products)
{
    std::vector<int> damaged;
    products.fill(Product{});
    for (int slot = 1; slot <= kCatalogueSlots; ++slot) {
        const std::size_t offset = static_cast<std::size_t>(slot - 1) * kCatalogueRecordSize;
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
    const bool missing = platform.accessOf(path) == FileAccess::Missing;
    const std::unique_ptr<DataFile> file = platform.openFile(path, OpenMode::CreateIfMissing);
    if (!file)
        return {false, texts::cannotOpenMessage(kCatalogueFileName, platform.accessOf(path)), {}};
    // Reading past the end yields zeros, which decode as empty slots.
    std::vector<std::byte> bytes(kCatalogueRecordSize * kCatalogueSlots);
    if (!file->readAt(0, bytes))
        return {false, texts::cannotOpenMessage(kCatalogueFileName, FileAccess::Unreadable), {}};
    return {missing, std::nullopt, loadCatalogue(bytes, products)};
}

} // namespace qinghe
