#include "session/CatalogueEditing.h"

#include "catalogue/PickerItems.h"
#include "catalogue/ProductEdit.h"
#include "session/Messages.h"
#include "storage/DataFolders.h"
#include "storage/StartupTexts.h"

namespace qinghe {

namespace {

constexpr std::string_view kNoRowSelected = "请先在列表中选择要修改的商品";

std::uint64_t rowOffset(int row)
{
    return static_cast<std::uint64_t>(row) * kCatalogueRecordSize;
}

} // namespace

bool openCatalogueEditor(Session& session)
{
    const std::string path = session.store.folders().programFile(kCatalogueFileName);
    session.catalogueEdit = session.platform.openFile(path, OpenMode::CreateIfMissing);
    if (session.catalogueEdit)
        return true;
    showStop(session.platform, texts::cannotOpenMessage(kCatalogueFileName, session.platform.accessOf(path)));
    return false;
}

void closeCatalogueEditor(Session& session)
{
    session.catalogueEdit.reset();
}

Product readCatalogueRow(Session& session, int row)
{
    CatalogueRecordBytes bytes{};
    if (!session.catalogueEdit || row < 0 || row >= kCatalogueSlots || !session.catalogueEdit->readAt(rowOffset(row), bytes))
        return {};
    std::optional<CatalogueEntry> entry = decodeCatalogueRecord(bytes);
    return entry ? Product{std::move(entry->name), entry->price} : Product{};
}

std::optional<std::string> storeCatalogueRow(Session& session, int row, std::string_view name, std::string_view priceText)
{
    Platform& platform = session.platform;
    if (!session.catalogueEdit || row < 0 || row >= kCatalogueSlots) {
        showStop(platform, kNoRowSelected);
        return std::nullopt;
    }
    const Currency price = leadingPrice(priceText);
    if (const std::optional<std::string_view> problem = productEditProblem(name, price)) {
        showStop(platform, *problem);
        return std::nullopt;
    }
    const Product product{std::string(name), price.toFloat()};
    const std::optional<CatalogueRecordBytes> bytes = encodeCatalogueRecord({product.name, product.price});
    if (!bytes || !writeOrPutBack(*session.catalogueEdit, rowOffset(row), *bytes)) {
        reportWrite(platform, WriteResult::PrimaryFailed);
        return std::nullopt;
    }
    platform.beep();
    return catalogueListItem(product);
}

} // namespace qinghe
