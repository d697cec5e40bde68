// The entry panel: opening it, recording a transaction, cancelling, and where the focus goes.
#include "ui/LedgerApp.h"

#include "ledger/EntryFields.h"
#include "ledger/LedgerPage.h"
#include "ledger/TransactionEntry.h"
#include "ui/ControlNames.h"
#include "ui/EventHooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace qinghe {

void LedgerApp::connectEntryPanel()
{
    QObject::connect(form1_.Command4, &QPushButton::clicked, [this] { openEntry(); });
    QObject::connect(form1_.Command5, &QPushButton::clicked, [this] { confirmEntry(); });
    QObject::connect(form1_.Command6, &QPushButton::clicked, [this] { cancelEntry(); });
    // Enter in the key box opens the panel and, only when it actually opened, moves the focus to
    // the product picker.
    onEnterKey(form1_.Tkey, [this] {
        openEntry();
        if (!form1_.Picture2->isHidden())
            form1_.Combo2->setFocus();
    });
    // Enter in the picker books the chosen product.
    onEnterKey(form1_.Combo2, [this] { confirmEntry(); });
    // The keyboard rests on the off-screen key box whenever no field needs it.
    for (QPushButton* button : {form1_.Command1, form1_.Command2, form1_.Command3, form1_.Command4})
        QObject::connect(button, &QPushButton::released, [this] { form1_.Tkey->setFocus(); });
    // Focus landing on the ledger area is passed on to the key box.
    onFocusIn(form1_.Picture1, [this] { form1_.Tkey->setFocus(); });
}

bool LedgerApp::recordingAllowed() const
{
    // Recording is open to anyone while the checkbox is ticked; otherwise it needs the
    // administrator to be verified.
    return form1_.Check1->isChecked() || administratorVerified();
}

void LedgerApp::openEntry()
{
    if (!recordingAllowed())
        return;
    // The ledger area and two buttons are disabled while the panel is open; cancelEntry re-enables
    // exactly these three.
    form1_.Picture1->setEnabled(false);
    form1_.Command2->setEnabled(false);
    form1_.Command4->setEnabled(false);
    form1_.Picture2->show();
    form1_.Picture2->raise();
    // The date and time boxes start at the platform's current moment; the operator may edit them
    // before confirming.
    const LocalDateTime now = session_.platform.now();
    form1_.Text1->setText(qtText(entryDateText(now)));
    form1_.Text2->setText(qtText(entryTimeText(now)));
}

void LedgerApp::confirmEntry()
{
    MainState& state = session_.state;
    // Nothing is booked until the view is ready and a product is chosen.
    if (!state.ViewReady || form1_.Combo2->currentIndex() < 0)
        return;
    // The product number is read back from the chooser's text; text that names no product books
    // nothing.
    const std::optional<std::int16_t> product = productOfChooserItem(form1_.Combo2->currentText().toStdString());
    if (!product)
        return;
    const auto moment = readEntryMoment(form1_.Text1->text().toStdString(), form1_.Text2->text().toStdString());
    // A date or time that does not read comes back as the message to show, and the panel stays
    // open for correction.
    if (const std::string* refusal = std::get_if<std::string>(&moment)) {
        showStop(session_.platform, *refusal);
        return;
    }
    const EntryMoment& when = std::get<EntryMoment>(moment);
    const EntryOutcome outcome = recordTransaction(session_.store, state, session_.index, {when.day, when.minute, *product});
    // A message can come with a recorded entry as well as a refused one, so it is shown before
    // checking whether the entry was recorded.
    if (outcome.message)
        showStop(session_.platform, *outcome.message);
    if (!outcome.recorded)
        return;
    {
        // The new last page is drawn once, below, not again by the scroll bar's own handler.
        const QSignalBlocker quiet(form1_.VScroll1);
        // The scroll bar's range grows to the new last page and the view jumps to it.
        form1_.VScroll1->setMaximum(lastPageOf(state.LiveCount()));
        form1_.VScroll1->setValue(form1_.VScroll1->maximum());
    }
    ShowLedgerPage();
    showReportPageRanges();
    // The current report is built afresh, on its current page.
    state.ReportKind = -1;
    reportSelected();
    ShowTotals();
    // Closing the panel last re-enables the disabled controls and returns the focus to the key
    // box.
    cancelEntry();
}

void LedgerApp::cancelEntry()
{
    form1_.Picture1->setEnabled(true);
    form1_.Command2->setEnabled(true);
    form1_.Command4->setEnabled(true);
    form1_.Picture2->hide();
    form1_.Tkey->setFocus();
}

} // namespace qinghe
