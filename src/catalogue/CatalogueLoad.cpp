#include "catalogue/CatalogueLoad.h"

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

void loadCatalogue(Platform& platform, const DataFolders& folders, Catalogue& products)
{
    // Reading past the end yields zeros, which decode as empty slots.
    std::vector<std::byte> bytes(kCatalogueRecordSize * kCatalogueSlots);
    const std::unique_ptr<DataFile> file = platform.openFile(folders.programFile(kCatalogueFileName), OpenMode::CreateIfMissing);
    if (!file || !file->readAt(0, bytes))
        bytes.assign(bytes.size(), std::byte{0});
    loadCatalogue(bytes, products);
}

} // namespace qinghe
