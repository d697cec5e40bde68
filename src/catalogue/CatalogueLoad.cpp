#include "catalogue/CatalogueLoad.h"

#include "storage/StartupTexts.h"

#include <vector>

namespace qinghe {

void loadCatalogue(std::span<const std::byte> catalogueFile, Catalogue& products)
{
    products.fill(Product{});
    for (int slot = 1; slot <= kCatalogueSlots; ++slot) {
        const std::size_t offset = static_cast<std::size_t>(slot - 1) * kCatalogueRecordSize;
        if (offset + kCatalogueRecordSize > catalogueFile.size())
            break;
        std::optional<CatalogueEntry> entry = decodeCatalogueRecord(catalogueFile.subspan(offset).first<kCatalogueRecordSize>());
        if (entry)
            products[static_cast<std::size_t>(slot)] = Product{std::move(entry->name), entry->price};
    }
}

CatalogueOpening loadCatalogue(Platform& platform, const DataFolders& folders, Catalogue& products)
{
    const std::string path = folders.programFile(kCatalogueFileName);
    const bool missing = platform.accessOf(path) == FileAccess::Missing;
    const std::unique_ptr<DataFile> file = platform.openFile(path, OpenMode::CreateIfMissing);
    if (!file)
        return {false, texts::cannotOpenMessage(kCatalogueFileName, platform.accessOf(path))};
    // Reading past the end yields zeros, which decode as empty slots.
    std::vector<std::byte> bytes(kCatalogueRecordSize * kCatalogueSlots);
    if (!file->readAt(0, bytes))
        return {false, texts::cannotOpenMessage(kCatalogueFileName, FileAccess::Unreadable)};
    loadCatalogue(bytes, products);
    return {missing, std::nullopt};
}

} // namespace qinghe
