/*
 * Runs the product-editing panel. The constructor wires the buttons and Enter keys. Open gets the
 * editor from the session before showing the panel. A selected row loads into the name, price and
 * barcode boxes. Storing hands those boxes to the session and rewrites the list row the session
 * returns. Close hides the panel and releases the editor before asking about a restart. List rows
 * count from 0, while the session's product and barcode arrays are read at row plus one, so slot 1
 * is row 0.
 */
#include "ui/CataloguePanel.h"

#include "catalogue/PickerItems.h"
#include "catalogue/ProductEdit.h"
#include "session/CatalogueEditing.h"
#include "ui/ControlNames.h"
#include "ui/EventHooks.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace qinghe {

CataloguePanel::CataloguePanel(Session& session, CatalogueWidgets& widgets, PanelLinks& links)
    : session_(session), widgets_(widgets), links_(links)
{
    QObject::connect(widgets_.Command16, &QPushButton::clicked, widgets_.Command16, [this] { links_.askForCatalogueEditing(); });
    QObject::connect(widgets_.Command15, &QPushButton::clicked, widgets_.Command15, [this] { store(); });
    QObject::connect(widgets_.Command17, &QPushButton::clicked, widgets_.Command17, [this] { close(); });
    // A click on the row already selected loads it again, as does moving to another row.
    QObject::connect(widgets_.List1, &QListWidget::currentRowChanged, widgets_.List1, [this](int row) { rowSelected(row); });
    QObject::connect(widgets_.List1, &QListWidget::itemClicked, widgets_.List1,
                     [this](QListWidgetItem* item) { rowSelected(widgets_.List1->row(item)); });
    onEnterKey(widgets_.Text3, [this] {
        widgets_.Text5->setFocus();
        widgets_.Text5->selectAll();
    });
    onEnterKey(widgets_.Text5, [this] { storeAndMoveOn(); });
    // A scanner types the code and Enter: the row is stored and the next one comes up.
    onEnterKey(widgets_.Text8, [this] { storeAndMoveOn(); });
}

void CataloguePanel::fillList()
{
    // Slots run from 1 to kCatalogueSlots, so list row r shows slot r+1; index 0 of both arrays is
    // never listed.
    for (int slot = 1; slot <= kCatalogueSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        widgets_.List1->addItem(qtText(catalogueListItem(session_.Products[index], session_.barcodes[index])));
    }
}

void CataloguePanel::open()
{
    // When the editor cannot be opened, the panel stays hidden and nothing is cleared.
    if (!openCatalogueEditor(session_))
        return;
    {
        // Blocking signals keeps the selection reset from calling rowSelected.
        const QSignalBlocker quiet(widgets_.List1);
        widgets_.List1->setCurrentRow(-1);
    }
    widgets_.Text3->clear();
    widgets_.Text5->clear();
    widgets_.Text8->clear();
    // The button that asks for editing stays off while the panel is open; close turns it back on.
    widgets_.Command16->setEnabled(false);
    widgets_.Frame2->show();
}

void CataloguePanel::close()
{
    widgets_.Frame2->hide();
    widgets_.Command16->setEnabled(true);
    closeCatalogueEditor(session_);
    // Last: a Yes ends this run.
    restartForPendingChanges(session_);
}

void CataloguePanel::rowSelected(int row)
{
    // With no row selected, as right after open, the boxes keep what they hold.
    if (row < 0)
        return;
    const Product product = readCatalogueRow(session_, row);
    widgets_.Text3->setText(qtText(product.name));
    widgets_.Text5->setText(qtText(priceEditText(product.price)));
    // Barcodes are indexed by slot, one above the list row.
    widgets_.Text8->setText(qtText(session_.barcodes[static_cast<std::size_t>(row) + 1]));
    widgets_.Text3->setFocus();
    widgets_.Text3->selectAll();
}

bool CataloguePanel::store()
{
    const int row = widgets_.List1->currentRow();
    const std::string name = widgets_.Text3->text().toStdString();
    const std::string price = widgets_.Text5->text().toStdString();
    const std::string barcode = widgets_.Text8->text().toStdString();
    // The session checks and stores the typed row. An empty result leaves the list row unchanged
    // and reports the row as not stored.
    const std::optional<std::string> listRow = storeCatalogueRow(session_, row, {name, price, barcode});
    if (!listRow)
        return false;
    // The list row shows the text the session built for the stored product.
    widgets_.List1->item(row)->setText(qtText(*listRow));
    // The other panels hear of the change only when the session says the stored product takes
    // effect now.
    if (takeStoredProductNow(session_, row))
        links_.productsChanged();
    return true;
}

void CataloguePanel::storeAndMoveOn()
{
    // The operator works down the list with name, Enter, price, Enter. A refused row stays, with
    // what was typed, to be corrected.
    if (!store())
        return;
    const int next = widgets_.List1->currentRow() + 1;
    // After the last row the selection wraps to row 0, which loads it through rowSelected. For a
    // list of n rows, storing row n-1 selects row 0.
    widgets_.List1->setCurrentRow(next < widgets_.List1->count() ? next : 0);
}

} // namespace qinghe
