/*
 * Wires the report widgets to session functions and writes what they return into the labels. The
 * kind selector, the page bars and the clickable headers and sort markers each call a session
 * function that returns an optional screen or page; an empty result leaves the display as it was.
 * A full screen replaces the first header, the visible page bar, the sort markers and the rows,
 * then tells the other panels through links_; paging rewrites only the rows. Page ranges are set
 * with the bars' signals blocked.
 */
#include "ui/ReportPanel.h"

#include "reports/ReportFamilies.h"
#include "ui/ClickableLabel.h"
#include "ui/ControlNames.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>

namespace qinghe {

ReportPanel::ReportPanel(Session& session, ReportWidgets& widgets, PanelLinks& links)
    : session_(session), widgets_(widgets), links_(links)
{
    // activated comes only from a choice in the list, not from setCurrentIndex, so code that
    // selects a kind must call reportSelected itself.
    QObject::connect(widgets_.Combo3, &QComboBox::activated, widgets_.Combo3, [this] { reportSelected(); });
    // A bar's position in VScroll3 is cast to its ReportFamily, so the bars must stand in the
    // enumeration's order.
    for (std::size_t f = 0; f < widgets_.VScroll3.size(); ++f)
        QObject::connect(widgets_.VScroll3[f], &QScrollBar::valueChanged, widgets_.VScroll3[f],
                         [this, f](int page) { paged(static_cast<ReportFamily>(f), page); });
    for (int i = 0; i < static_cast<int>(widgets_.Labgx.size()); ++i) {
        ClickableLabel* header = widgets_.Labgx[static_cast<std::size_t>(i)];
        // The header's position is captured by value, so each label reports its own column.
        QObject::connect(header, &ClickableLabel::clicked, header, [this, i] { headerClicked(i); });
    }
    // A sort marker acts as a click on the order column's header.
    for (ClickableLabel* marker : widgets_.Image2)
        QObject::connect(marker, &ClickableLabel::clicked, marker, [this] { headerClicked(kOrderColumnHeader); });
}

void ReportPanel::fillKinds()
{
    for (const std::string_view kind : kReportKindCaptions)
        widgets_.Combo3->addItem(qtText(kind));
    // setCurrentIndex does not emit activated, so nothing is built here.
    widgets_.Combo3->setCurrentIndex(static_cast<int>(kFirstReportKind));
}

void ReportPanel::showPageRanges()
{
    // Pages are clamped first, so each bar below is given a value inside its new maximum.
    keepReportPagesInRange(session_);
    for (std::size_t f = 0; f < widgets_.VScroll3.size(); ++f) {
        const auto family = static_cast<ReportFamily>(f);
        QScrollBar* bar = widgets_.VScroll3[f];
        // The page is drawn by whoever changed the range, not again by the bar's own handler.
        const QSignalBlocker quiet(bar);
        bar->setMaximum(pageMaxOf(session_.index, family));
        bar->setValue(session_.view.report(family).page);
    }
}

void ReportPanel::reportSelected()
{
    if (!session_.view.ViewReady)
        return;
    links_.restFocus();
    if (const std::optional<ReportScreen> screen = runReportSelection(session_, widgets_.Combo3->currentIndex()))
        show(*screen);
}

void ReportPanel::showRestored(ReportKind kind)
{
    widgets_.Combo3->setCurrentIndex(static_cast<int>(kind));
    // Called directly because selecting the kind programmatically does not run the handler.
    reportSelected();
}

void ReportPanel::paged(ReportFamily bar, int page)
{
    // A page change keeps the headers, markers and visible bar, and rewrites only the rows.
    if (const std::optional<ReportPage> rows = pageReport(session_, bar, page, widgets_.Combo3->currentIndex())) {
        showRows(*rows);
        links_.restFocus();
    }
}

void ReportPanel::headerClicked(int header)
{
    if (const std::optional<ReportScreen> screen = clickReportHeader(session_, header, widgets_.Combo3->currentIndex())) {
        links_.restFocus();
        show(*screen);
    }
}

void ReportPanel::show(const ReportScreen& screen)
{
    widgets_.Labgx[0]->setText(qtText(screen.firstHeader));
    for (QScrollBar* bar : widgets_.VScroll3)
        bar->hide();
    widgets_.VScroll3[static_cast<std::size_t>(screen.family)]->show();
    // sortColumn indexes Labgx, so the markers are placed against the sorted column's header.
    placeSortMarkers(widgets_.Image2, widgets_.Labgx[static_cast<std::size_t>(screen.order.sortColumn)], screen.order.descending);
    showRows(screen.rows);
    // Sent after the rows are written, so anything redrawn from the report sees the new screen.
    links_.reportRebuilt();
}

void ReportPanel::showRows(const ReportPage& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ReportRow& row = rows[i];
        widgets_.Labjysj[i]->setText(qtText(row.period));
        widgets_.Labjysj[i]->setToolTip(qtText(row.periodToolTip));
        widgets_.Labsr[i]->setText(qtText(row.amountText()));
        widgets_.Labsr[i]->setToolTip(qtText(row.amountToolTip()));
        widgets_.Laxsl[i]->setText(qtText(row.countText()));
        // The product number is kept on the period label as text in its Tag property.
        if (row.product)
            widgets_.Labjysj[i]->setProperty("Tag", QString::number(*row.product));
    }
}

} // namespace qinghe
