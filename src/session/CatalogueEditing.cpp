#include "session/CatalogueEditing.h"

#include "catalogue/Barcode.h"
#include "catalogue/PickerItems.h"
#include "catalogue/ProductEdit.h"
#include "index/ProductOrder.h"
#include "session/Messages.h"
#include "session/ViewStateFile.h"
#include "storage/DataFolders.h"
#include "storage/StartupTexts.h"

namespace qinghe {

namespace {

constexpr std::string_view kNoRowSelected = "请先在列表中选择要修改的商品";
constexpr std::string_view kRestartQuestion =
    "已有记录的商品的修改要在重新启动本程序后才生效。现在重新启动吗？";
constexpr std::string_view kThisProduct = "此商品";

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

// Live records of the product in catalogue slot `slot`.
std::int32_t liveRecordsOf(const Session& session, int slot)
{
    const auto& sums = session.index.ProductSums;
    const std::optional<std::int32_t> row = sums.find(&ProductRow::product, static_cast<std::int16_t>(slot));
    return row ? sums.rows[static_cast<std::size_t>(*row)].count : 0;
}

// The first row a new product can take without touching anyone's books: no name in the file
// and no live records.
std::optional<int> freeRow(Session& session)
{
    for (int row = 0; row < kCatalogueSlots; ++row)
        if (readCatalogueRow(session, row).name.empty() && liveRecordsOf(session, row + 1) == 0)
            return row;
    return std::nullopt;
}

// A record keeps only its product's slot, so a new name or price for a product already sold
// rewrites every record of it at the next start. The operator, who may have meant a new product,
// is told before anything is stored. True when the store may go ahead.
bool historyChangeAgreed(Session& session, int row, const Product& stored)
{
    const Product before = readCatalogueRow(session, row);
    if (before.name == stored.name && before.price == stored.price)
        return true;
    const std::int32_t records = liveRecordsOf(session, row + 1);
    if (records == 0)
        return true;
    const std::string name = before.name.empty() ? std::string(kThisProduct) : "“" + before.name + "”";
    const std::string count = std::to_string(records);
    std::string question = name + "已有" + count + "条记录。保存后，下次启动时这" + count
        + "条记录的名称和金额都会随之改变，以前的账也跟着变。";
    if (const std::optional<int> free = freeRow(session))
        question += "如要添加新商品，请改用第" + std::to_string(*free + 1) + "行的空位。";
    else
        question += "目前没有空位可放新商品。";
    question += "确定要保存吗？";
    return session.platform.showMessage(std::string(texts::kMessageTitle), question, MessageIcon::Question,
                                        MessageButtons::YesNo)
        == MessageAnswer::Yes;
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
    const std::optional<Currency> price = readPriceBox(typed.priceText);
    if (!price) {
        showStop(platform, texts::kPriceNotANumber);
        return std::nullopt;
    }
    if (const std::optional<std::string_view> problem = productEditProblem(typed.name, *price)) {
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
    const Product product{std::string(typed.name), price->toFloat()};
    if (!historyChangeAgreed(session, row, product))
        return std::nullopt;
    const std::string previousCode = session.barcodes[static_cast<std::size_t>(slot)];
    const bool codeChanges = code != previousCode;
    if (codeChanges) {
        if (reportWrite(platform, session.barcodeFiles.write(slot, code)))
            return std::nullopt;
        session.barcodes[static_cast<std::size_t>(slot)] = code;
    }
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

bool takeStoredProductNow(Session& session, int row)
{
    if (row < 0 || row >= kCatalogueSlots)
        return false;
    const auto slot = static_cast<std::int16_t>(row + 1);
    Product& current = session.Products[static_cast<std::size_t>(slot)];
    const Product stored = readCatalogueRow(session, row);
    if (stored.name == current.name && stored.price == current.price)
        return false;
    if (session.index.ProductSums.find(&ProductRow::product, slot)) {
        session.catalogueChangesPending = true;
        return false;
    }
    current = stored;
    // No record of the slot is in the lists, so the others keep their places.
    session.index.RecordLists[1].setOrder(nameOrder(session.Products));
    session.index.RecordLists[2].setOrder(priceOrder(session.Products));
    return true;
}

bool restartForPendingChanges(Session& session)
{
    if (!session.catalogueChangesPending || !session.view.ViewReady)
        return false;
    // Asked once for the changes made so far; later changes ask again.
    session.catalogueChangesPending = false;
    if (session.platform.showMessage(std::string(texts::kMessageTitle), std::string(kRestartQuestion),
                                     MessageIcon::Question, MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return false;
    saveViewState(session);
    session.platform.restartProcess();
    return true;
}

} // namespace qinghe
