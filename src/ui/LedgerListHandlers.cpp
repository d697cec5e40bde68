// The ledger list: its page, header and arrow clicks, paging, and the totals line.
#include "ui/LedgerApp.h"

#include "ledger/LedgerPage.h"
#include "ledger/SortOrder.h"
#include "ledger/TotalsLine.h"
#include "ui/ClickableLabel.h"
#include "ui/ControlNames.h"

#include <QLineEdit>
#include <QScrollBar>

namespace qinghe {

void LedgerApp::connectLedgerList()
{
    // Each header passes its own column; the arrows pass the current sort column, so a click on an
    // arrow acts as a click on the header it stands over.
    for (int k = 0; k < 3; ++k)
        QObject::connect(form1_.Label1[static_cast<std::size_t>(k)], &ClickableLabel::clicked, [this, k] { ledgerHeaderClicked(k); });
    for (ClickableLabel* arrow : form1_.Image1)
        QObject::connect(arrow, &ClickableLabel::clicked, [this] { ledgerHeaderClicked(session_.state.SortKey[0]); });
    QObject::connect(form1_.VScroll1, &QScrollBar::valueChanged, [this] { ledgerPaged(); });
}

void LedgerApp::ShowLedgerPage()
{
    const MainState& state = session_.state;
    const RecordIndexList& list = session_.index.RecordLists[static_cast<std::size_t>(state.SortKey[0])];
    // One index list is kept per sort key: SortKey[0] picks it, SortDesc[0] == 1 asks for
    // descending order, and the scroll bar's value gives the page.
    const auto rows = ledgerPage(list, state, state.SortDesc[0] == 1, form1_.VScroll1->value());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LedgerRow& row = rows[i];
        form1_.Labrq[i]->setText(qtText(row.dateTime));
        form1_.Labspm[i]->setText(qtText(row.name));
        form1_.Labspm[i]->setToolTip(qtText(row.nameToolTip));
        form1_.Labjg[i]->setText(qtText(row.price));
        form1_.Labjg[i]->setToolTip(qtText(row.priceToolTip));
        // A row without a product tag keeps whatever Tag its name cell had before.
        if (!row.productTag.empty())
            form1_.Labspm[i]->setProperty("Tag", qtText(row.productTag));
    }
}

void LedgerApp::ledgerHeaderClicked(int column)
{
    if (!session_.state.ViewReady)
        return;
    std::int16_t& key = session_.state.SortKey[0];
    std::int16_t& descending = session_.state.SortDesc[0];
    // The arrows move under the clicked header only when clickHeader returns true; which arrow
    // shows is set again on every click.
    if (clickHeader(key, descending, static_cast<std::int16_t>(column))) {
        const ClickableLabel* header = form1_.Label1[static_cast<std::size_t>(column)];
        for (ClickableLabel* arrow : form1_.Image1)
            arrow->move(sortArrowLeft(header->x(), header->width()), arrow->y());
    }
    // Image1[0] shows for ascending order and Image1[1] for descending, so only one of them is
    // visible.
    form1_.Image1[0]->setVisible(descending == 0);
    form1_.Image1[1]->setVisible(descending == 1);
    ShowLedgerPage();
}

void LedgerApp::ledgerPaged()
{
    if (session_.state.ViewReady)
        ShowLedgerPage();
    // The focus goes back to Tkey even before the view is ready.
    form1_.Tkey->setFocus();
}

void LedgerApp::ShowTotals()
{
    const MainState& state = session_.state;
    const TotalsLine line = totalsLine(state.IncomeTotal, state.ExpenseTotal, state.LiveCount(), session_.index.ExpenseRecordCount);
    for (int i = 0; i < 6; ++i) {
        // Six captions are set; only the first three get tool tips, and the others get an empty
        // one.
        const QString toolTip = i < 3 ? qtText(line.toolTips[static_cast<std::size_t>(i)]) : QString();
        form1_.setTotalsCaption(i, qtText(line.captions[static_cast<std::size_t>(i)]), toolTip);
    }
}

} // namespace qinghe
