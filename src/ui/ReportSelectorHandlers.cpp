// The report selector and the report page bars.
#include "ui/LedgerApp.h"

#include "reports/ReportKinds.h"
#include "ui/ClickableLabel.h"
#include "ui/ControlNames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace qinghe {

void LedgerApp::connectReportSelector()
{
    QObject::connect(form1_.Combo3, &QComboBox::activated, [this] { reportSelected(); });
}

void LedgerApp::showReportPageRanges()
{
    // reportPageMax is indexed like VScroll3, one entry a family.
    for (std::size_t k = 0; k < form1_.VScroll3.size(); ++k)
        form1_.VScroll3[k]->setMaximum(session_.index.reportPageMax[k]);
}

void LedgerApp::reportSelected()
{
    MainState& state = session_.state;
    if (!state.ViewReady)
        return;
    // Focus goes back to the key box before the checks, so even a repeated choice returns it.
    form1_.Tkey->setFocus();
    const int kind = form1_.Combo3->currentIndex();
    // currentIndex is -1 when the selector has no item; a kind outside the count or equal to the
    // one shown changes nothing.
    if (kind == state.ReportKind || kind < 0 || kind >= kReportKindCount)
        return;
    state.ReportKind = static_cast<std::int16_t>(kind);
    form1_.Labgx[0]->setText(qtText(firstColumnHeader(kind)));
    for (QScrollBar* bar : form1_.VScroll3)
        bar->hide();
    // Only the chosen kind's family bar stays visible.
    form1_.VScroll3[static_cast<std::size_t>(reportFamily(kind))]->show();
}

} // namespace qinghe
