/*
 * Draws and drives the ledger list: pages of kRowsPerPage rows, the highlighted mark, the sort
 * markers over the headers and the page scroll bar. Every click, scroll or key first goes to a
 * session function (markLedgerRow, moveLedgerMark, clickLedgerHeader, pageLedger,
 * deleteShownRecord). That function updates the Session and reports what changed, and the panel
 * redraws only that much. Changes that reach the report, the totals or an exit go out through
 * PanelLinks rather than to other panels' controls.
 */
#include "ui/LedgerListPanel.h"

#include "session/Deletion.h"
#include "session/LedgerMark.h"
#include "session/ShownRows.h"
#include "ui/ClickableLabel.h"
#include "ui/ControlNames.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace qinghe {

LedgerListPanel::LedgerListPanel(Session& session, LedgerListWidgets& widgets, PanelLinks& links)
    : session_(session), widgets_(widgets), links_(links)
{
    for (int k = 0; k < 3; ++k) {
        ClickableLabel* header = widgets_.Label1[static_cast<std::size_t>(k)];
        QObject::connect(header, &ClickableLabel::clicked, header, [this, k] { headerClicked(k); });
    }
    for (ClickableLabel* arrow : widgets_.Image1)
        QObject::connect(arrow, &ClickableLabel::clicked, arrow, [this] { headerClicked(session_.view.Ledger.sortColumn); });
    // showPageRange blocks this signal while it sets the bar, so only the operator's scrolling
    // arrives here.
    QObject::connect(widgets_.VScroll1, &QScrollBar::valueChanged, widgets_.VScroll1, [this](int page) { paged(page); });
    // All three cells of a row forward its index, so a click anywhere on the row marks it and a
    // double-click anywhere deletes its record.
    for (std::size_t i = 0; i < widgets_.Labrq.size(); ++i)
        for (ClickableLabel* cell : {widgets_.Labrq[i], widgets_.Labspm[i], widgets_.Labjg[i]}) {
            QObject::connect(cell, &ClickableLabel::doubleClicked, cell, [this, i] { rowDoubleClicked(i); });
            QObject::connect(cell, &ClickableLabel::clicked, cell, [this, i] { rowClicked(i); });
        }
}

void LedgerListPanel::showPage()
{
    showRows(showLedgerPage(session_));
    showMark();
}

void LedgerListPanel::showRestored()
{
    showRows(showRestoredLedgerPage(session_));
    showMark();
    // The order came from the saved view rather than from a header click, so the markers are
    // placed here.
    placeMarkers();
}

void LedgerListPanel::showRows(const std::array<LedgerRow, kRowsPerPage>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LedgerRow& row = rows[i];
        widgets_.Labrq[i]->setText(qtText(row.dateTime));
        widgets_.Labspm[i]->setText(qtText(row.name));
        widgets_.Labspm[i]->setToolTip(qtText(row.nameToolTip));
        widgets_.Labjg[i]->setText(qtText(row.price));
        widgets_.Labjg[i]->setToolTip(qtText(row.priceToolTip));
        // Only rows with a product get a Tag; a row without one keeps the Tag already on that
        // cell.
        if (row.product)
            widgets_.Labspm[i]->setProperty("Tag", QString::number(*row.product));
    }
}

void LedgerListPanel::showMark()
{
    // A negative LedgerMark (no mark) casts to a huge index that matches no row, so every cell
    // gets the normal colours.
    const auto marked = static_cast<std::size_t>(session_.view.LedgerMark);
    for (std::size_t i = 0; i < widgets_.Labrq.size(); ++i)
        for (ClickableLabel* cell : {widgets_.Labrq[i], widgets_.Labspm[i], widgets_.Labjg[i]}) {
            // A label paints the Highlight background only with autoFillBackground on; turning it
            // off for other rows lets the window show through.
            cell->setAutoFillBackground(i == marked);
            cell->setBackgroundRole(i == marked ? QPalette::Highlight : QPalette::Window);
            cell->setForegroundRole(i == marked ? QPalette::HighlightedText : QPalette::WindowText);
        }
}

void LedgerListPanel::rowClicked(std::size_t row)
{
    if (markLedgerRow(session_, static_cast<int>(row)))
        showMark();
}

void LedgerListPanel::moveMark(int step)
{
    switch (moveLedgerMark(session_, step)) {
    case MarkMove::None:
        return;
    case MarkMove::Row:
        showMark();
        return;
    // The mark crossed a page edge and the session turned the page, so the bar and rows follow,
    // and showPage draws the mark on the new page.
    case MarkMove::Page:
        showPageRange();
        showPage();
        return;
    }
}

void LedgerListPanel::deleteMarked()
{
    // A marked row takes the double-click path; without a mark the operator is told how to make
    // one.
    if (session_.view.LedgerMark >= 0)
        rowDoubleClicked(static_cast<std::size_t>(session_.view.LedgerMark));
    else
        explainHowToMark(session_);
}

void LedgerListPanel::placeMarkers()
{
    const TableView& view = session_.view.Ledger;
    // sortColumn indexes the three headers directly, so it must be 0 to 2.
    placeSortMarkers(widgets_.Image1, widgets_.Label1[static_cast<std::size_t>(view.sortColumn)], view.descending);
}

void LedgerListPanel::showPageRange()
{
    // The page is drawn by whoever changed it, not again by the bar's own handler.
    const QSignalBlocker quiet(widgets_.VScroll1);
    // The maximum is set before the value because QScrollBar clamps a value above its current
    // maximum.
    widgets_.VScroll1->setMaximum(lastPageOf(session_.ledger.LiveCount()));
    widgets_.VScroll1->setValue(session_.view.Ledger.page);
}

void LedgerListPanel::headerClicked(int column)
{
    // Nothing is redrawn when the session rejects the click.
    if (!clickLedgerHeader(session_, column))
        return;
    placeMarkers();
    showPage();
}

void LedgerListPanel::paged(int page)
{
    if (pageLedger(session_, page))
        showPage();
    // The focus goes back to the key box even when the page did not change, so the arrow keys keep
    // working after a scroll.
    links_.restFocus();
}

void LedgerListPanel::rowDoubleClicked(std::size_t i)
{
    // Deleted and ExitWaits both redraw the list, report and totals; ExitWaits then carries out
    // the exit that waited for this deletion.
    const DeletionResult result = deleteShownRecord(session_, i);
    if (result == DeletionResult::Deleted || result == DeletionResult::ExitWaits)
        links_.ledgerChanged();
    if (result == DeletionResult::ExitWaits)
        links_.exitAfterDeletion();
}

} // namespace qinghe
