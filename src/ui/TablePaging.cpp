/*
 * Sends mouse-wheel turns and the paging keys to the page bar of either the ledger list or the
 * report. A filter on Picture1 uses the pointer's x position to record the table that a press or
 * wheel turn fell on, and hands the wheel to that table's bar. Actions on the bars and choices in
 * Combo3 also record their table in lastUsed_. The four keys caught on Tkey then trigger a page
 * action on the bar of lastUsed_.
 */
#include "ui/TablePaging.h"

#include "ui/ClickableLabel.h"
#include "ui/EventHooks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace qinghe {

TablePaging::TablePaging(Form1& form) : form_(form)
{
    // Presses return false so the click still reaches the panel; only the wheel is consumed.
    filterEvents(form_.Picture1, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress) {
            lastUsed_ = tableAt(static_cast<QMouseEvent*>(event)->position().toPoint().x());
            return false;
        }
        if (event->type() != QEvent::Wheel)
            return false;
        // The rows take no wheel of their own; the page bar of the table under the pointer turns
        // as if the wheel were over it.
        lastUsed_ = tableAt(static_cast<QWheelEvent*>(event)->position().toPoint().x());
        // sendEvent hands the same event to the bar at once, so the bar scrolls by its own wheel
        // rules.
        QCoreApplication::sendEvent(pageBar(lastUsed_), event);
        return true;
    });
    QObject::connect(form_.list.VScroll1, &QScrollBar::actionTriggered, form_.list.VScroll1,
                     [this] { lastUsed_ = Table::Ledger; });
    for (QScrollBar* bar : form_.report.VScroll3)
        QObject::connect(bar, &QScrollBar::actionTriggered, bar, [this] { lastUsed_ = Table::Report; });
    QObject::connect(form_.report.Combo3, &QComboBox::activated, form_.report.Combo3, [this] { lastUsed_ = Table::Report; });
    onKeys(form_.Tkey, {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}, [this](int key) { pageByKey(key); });
}

TablePaging::Table TablePaging::tableAt(int panelX) const
{
    // Everything left of the first report label counts as the ledger. With Labgx[0] at x 400, a
    // press at 399 is Ledger and one at 400 is Report.
    return panelX < form_.report.Labgx[0]->x() ? Table::Ledger : Table::Report;
}

QScrollBar* TablePaging::pageBar(Table table) const
{
    if (table == Table::Ledger)
        return form_.list.VScroll1;
    const auto& bars = form_.report.VScroll3;
    // The report has several bars, and the first one not hidden is the one paged.
    return *std::find_if(bars.begin(), bars.end(), [](const QScrollBar* bar) { return !bar->isHidden(); });
}

void TablePaging::pageByKey(int key)
{
    // Not while an entry or the settings panel has the tables out of reach.
    if (!form_.Picture1->isEnabled() || !form_.settings.Picture4->isHidden())
        return;
    // End is the default: only the four keys given to onKeys arrive here, and three of them are
    // matched below.
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderToMaximum;
    switch (key) {
    case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
    case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
    default: break;
    }
    pageBar(lastUsed_)->triggerAction(action);
}

} // namespace qinghe
