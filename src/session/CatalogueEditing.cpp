#include "session/CatalogueEditing.h"

#include "catalogue/Barcode.h"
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

// Why the code typed for `slot` cannot be stored: a code that breaks the rules, one another product
// carries already (named as the catalogue file holds it now), or a changed code while the barcode
// file cannot be written.
std::optional<std::string> barcodeChangeProblem(Session& session, int slot, const std::string& code)
{
    if (!code.empty()) {
        if (std::optional<std::string> problem = barcodeProblem(code))
            return problem;
        if (const std::optional<int> owner = barcodeOwner(session.barcodes, code, slot)) {
            const std::string name = readCatalogueRow(session, *owner - 1).name;
            return "条码 " + code + " 已用于商品“" + (name.empty() ? "第 " + std::to_string(*owner) + " 号（名称为空）" : name)
                + "”，同一个条码只能用于一种商品";
        }
    }
    if (code != session.barcodes[static_cast<std::size_t>(slot)] && !session.barcodeFiles.isUsable())
        return session.barcodeFiles.unusableMessage();
    return std::nullopt;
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

std::optional<std::string> storeCatalogueRow(Session& session, int row, const ProductTyped& typed)
{
    Platform& platform = session.platform;
    if (!session.catalogueEdit || row < 0 || row >= kCatalogueSlots) {
        showStop(platform, kNoRowSelected);
        return std::nullopt;
    }
    const Currency price = leadingPrice(typed.priceText);
    if (const std::optional<std::string_view> problem = productEditProblem(typed.name, price)) {
        showStop(platform, *problem);
        return std::nullopt;
    }
    const int slot = row + 1;
    // A freed slot takes its code with it, so that the code never scans as a product that is gone.
    const std::string code(typed.name.empty() ? std::string_view() : trimmedBarcode(typed.barcodeText));
    if (const std::optional<std::string> problem = barcodeChangeProblem(session, slot, code)) {
        showStop(platform, *problem);
        return std::nullopt;
    }
    const std::string previousCode = session.barcodes[static_cast<std::size_t>(slot)];
    const bool codeChanges = code != previousCode;
    if (codeChanges) {
        if (reportWrite(platform, session.barcodeFiles.write(slot, code)))
            return std::nullopt;
        session.barcodes[static_cast<std::size_t>(slot)] = code;
    }
    const Product product{std::string(typed.name), price.toFloat()};
    const std::optional<CatalogueRecordBytes> bytes = encodeCatalogueRecord({product.name, product.price});
    if (!bytes || !writeOrPutBack(*session.catalogueEdit, rowOffset(row), *bytes)) {
        // The product as it was keeps the code it had, so that the operator's "not done" holds.
        if (codeChanges && session.barcodeFiles.write(slot, previousCode) != WriteResult::PrimaryFailed)
            session.barcodes[static_cast<std::size_t>(slot)] = previousCode;
        reportWrite(platform, WriteResult::PrimaryFailed);
        return std::nullopt;
    }
    platform.beep();
    return catalogueListItem(product, code);
}

} // namespace qinghe
