/*
 * Fills the labels of the bottom totals line from the session's income and expense totals, its
 * live count and its expense record count, as totalsLine words them, then lays the line out again.
 */
#include "ui/TotalsPanel.h"

#include "ledger/TotalsLine.h"
#include "ui/ControlNames.h"

#include <QLabel>

namespace qinghe {

TotalsPanel::TotalsPanel(Session& session, TotalsWidgets& widgets) : session_(session), widgets_(widgets)
{
    // showTotals leaves a label's tooltip alone when line.toolTips has no entry for it.
    widgets_.Label6.back()->setToolTip(qtText(kOtherRecordsToolTip));
}

void TotalsPanel::showTotals()
{
    const Ledger& ledger = session_.ledger;
    const TotalsLine line = totalsLine(ledger.IncomeTotal, ledger.ExpenseTotal, ledger.LiveCount(), session_.index.ExpenseRecordCount);
    for (std::size_t i = 0; i < widgets_.Label6.size(); ++i) {
        widgets_.Label6[i]->setText(qtText(line.captions[i]));
        // Only the three amounts carry their capital numerals.
        if (i < line.toolTips.size())
            widgets_.Label6[i]->setToolTip(qtText(line.toolTips[i]));
    }
    layOutTotalsLine(widgets_);
}

} // namespace qinghe
