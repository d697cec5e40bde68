#include "ui/EntryPanel.h"

#include "catalogue/PickerItems.h"
#include "ledger/EntryFields.h"
#include "session/Entry.h"
#include "session/Scanning.h"
#include "ui/ControlNames.h"
#include "ui/EventHooks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace qinghe {

EntryPanel::EntryPanel(Session& session, EntryWidgets& widgets, PanelLinks& links)
    : session_(session), widgets_(widgets), links_(links)
{
    QObject::connect(widgets_.Command4, &QPushButton::clicked, widgets_.Command4, [this] { open(); });
    QObject::connect(widgets_.Command5, &QPushButton::clicked, widgets_.Command5, [this] { confirm(); });
    QObject::connect(widgets_.Command6, &QPushButton::clicked, widgets_.Command6, [this] { close(); });
    QObject::connect(widgets_.Command4, &QPushButton::released, widgets_.Command4, [this] { links_.restFocus(); });
    onEnterKey(widgets_.Combo2, [this] { chooserEnter(); });
    onTypedCharacter(widgets_.Combo2, [this](char c) {
        if (chooserKeys_.empty())
            choiceBeforeKeys_ = widgets_.Combo2->currentIndex();
        chooserKeys_ += c;
    });
    // A product picked with the mouse replaces whatever the keys had formed.
    QObject::connect(widgets_.Combo2->view(), &QAbstractItemView::pressed, widgets_.Combo2, [this] { chooserKeys_.clear(); });
}

void EntryPanel::fillProducts()
{
    for (const int slot : chooserSlots(session_.Products))
        widgets_.Combo2->addItem(qtText(productChooserItem(session_.Products[static_cast<std::size_t>(slot)])), slot);
    widgets_.Combo2->setCurrentIndex(-1);
}

void EntryPanel::openFromKeyboard()
{
    open();
    if (session_.view.EntryOpen)
        widgets_.Combo2->setFocus();
}

void EntryPanel::keyBoxEnter(const std::string& typed)
{
    if (trimmedBarcode(typed).empty()) {
        openFromKeyboard();
        return;
    }
    if (!session_.view.EntryOpen) {
        if (scanAtIdle(session_, typed))
            links_.ledgerChanged();
        return;
    }
    // The panel is open but the keyboard rests on the key box, as after a click on "登  记".
    const std::optional<std::int16_t> product = productOfBarcode(session_, typed);
    if (!product) {
        tellUnknownBarcode(session_, typed);
        return;
    }
    chooseProduct(*product);
    confirm();
}

void EntryPanel::chooserEnter()
{
    const std::string typed = std::exchange(chooserKeys_, std::string());
    const ChooserKeysReading keys = readChooserKeys(session_, typed);
    switch (keys.kind) {
    case ChooserKeys::UnknownCode:
        // The chooser's own search may have moved on while the code was typed; a code that names
        // no product must not leave another product chosen for the next Enter.
        widgets_.Combo2->setCurrentIndex(choiceBeforeKeys_);
        tellUnknownBarcode(session_, typed);
        return;
    case ChooserKeys::Barcode:
        chooseProduct(keys.product);
        break;
    case ChooserKeys::None:
    case ChooserKeys::NameSearch:
        break;
    }
    confirm();
}

void EntryPanel::chooseProduct(std::int16_t product)
{
    widgets_.Combo2->setCurrentIndex(widgets_.Combo2->findData(static_cast<int>(product)));
}

void EntryPanel::setButtonEnabled(bool enabled)
{
    widgets_.Command4->setEnabled(enabled);
}

void EntryPanel::open()
{
    if (!mayOpenEntry(session_))
        return;
    session_.view.EntryOpen = true;
    links_.setEntryOpen(true);
    chooserKeys_.clear();
    widgets_.Command4->setEnabled(false);
    widgets_.Picture2->show();
    widgets_.Picture2->raise();
    const LocalDateTime now = session_.platform.now();
    widgets_.Text1->setText(qtText(entryDateText(now)));
    widgets_.Text2->setText(qtText(entryTimeText(now)));
}

void EntryPanel::confirm()
{
    std::optional<int> chosen;
    if (widgets_.Combo2->currentIndex() >= 0)
        chosen = widgets_.Combo2->currentData().toInt();
    const std::string date = widgets_.Text1->text().toStdString();
    const std::string time = widgets_.Text2->text().toStdString();
    if (!enterTransaction(session_, {chosen, date, time}))
        return;
    links_.ledgerChanged();
    close();
}

void EntryPanel::close()
{
    session_.view.EntryOpen = false;
    links_.setEntryOpen(false);
    widgets_.Command4->setEnabled(true);
    widgets_.Picture2->hide();
    links_.restFocus();
}

} // namespace qinghe
