#include "ui/EntryPanel.h"

#include "catalogue/PickerItems.h"
#include "ledger/EntryFields.h"
#include "session/Entry.h"
#include "session/Scanning.h"
#include "ui/ControlNames.h"
#include "ui/EventHooks.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <utility>
#include <variant>

namespace qinghe {

namespace {

// The closed picker would change its row on the wheel, the arrow keys and typed letters, with no
// list on screen: a touch of the wheel over the panel that just opened chose its first product.
// A product is chosen from the opened list only (a click, Space, F4 or Alt+Down opens it).
bool changesTheClosedPicker(QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return !(key->modifiers() & Qt::AltModifier);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    case Qt::Key_Space:
        return false;
    default:
        return !key->text().isEmpty() && key->text().at(0).isPrint();
    }
}

} // namespace

EntryPanel::EntryPanel(Session& session, EntryWidgets& widgets, PanelLinks& links)
    : session_(session), widgets_(widgets), links_(links)
{
    QObject::connect(widgets_.Command4, &QPushButton::clicked, widgets_.Command4, [this] { open(); });
    QObject::connect(widgets_.Command5, &QPushButton::clicked, widgets_.Command5, [this] { confirm(); });
    QObject::connect(widgets_.Command6, &QPushButton::clicked, widgets_.Command6, [this] { close(); });
    QObject::connect(widgets_.Command18, &QPushButton::clicked, widgets_.Command18, [this] { toggleCalendar(); });
    QObject::connect(widgets_.Calendar1, &QCalendarWidget::clicked, widgets_.Calendar1, [this] { dayPicked(); });
    QObject::connect(widgets_.Calendar1, &QCalendarWidget::activated, widgets_.Calendar1, [this] { dayPicked(); });
    QObject::connect(widgets_.Command4, &QPushButton::released, widgets_.Command4, [this] { links_.restFocus(); });
    // Enter confirms from any field of the panel, so that a corrected date or time needs no mouse;
    // Esc cancels, also in the picker, which would take it for a letter to search by. In the picker
    // Enter first reads what the keys typed there formed, as a scanner's code.
    for (QWidget* field : std::initializer_list<QWidget*>{widgets_.Combo2, widgets_.Text6, widgets_.Text1, widgets_.Text2})
        onKeys(field, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}, [this, field](int key) {
            if (key == Qt::Key_Escape)
                close();
            else if (field == widgets_.Combo2)
                chooserEnter();
            else
                confirm();
        });
    filterEvents(widgets_.Combo2, changesTheClosedPicker);
    // Installed after the filter above, so that it sees the keys that filter keeps from the picker.
    onTypedCharacter(widgets_.Combo2, [this](char c) { chooserKeys_ += c; });
    QObject::connect(widgets_.Combo2, &QComboBox::activated, widgets_.Combo2, [this](int row) {
        chosenRow_ = row;
        chooserKeys_.clear();
    });
}

void EntryPanel::fillProducts()
{
    widgets_.Combo2->clear();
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
    // A scanned code is the operator's choice, as a row picked from the list is.
    chosenRow_ = widgets_.Combo2->findData(static_cast<int>(product));
    widgets_.Combo2->setCurrentIndex(chosenRow_);
}

void EntryPanel::cancelFromKeyboard()
{
    if (!widgets_.Picture2->isHidden())
        close();
}

void EntryPanel::setButtonEnabled(bool enabled)
{
    widgets_.Command4->setEnabled(enabled);
}

void EntryPanel::open()
{
    if (!openEntry(session_))
        return;
    session_.view.EntryOpen = true;
    links_.setEntryOpen(true);
    chooserKeys_.clear();
    widgets_.Command4->setEnabled(false);
    widgets_.Picture2->show();
    widgets_.Picture2->raise();
    // The picker shows the product the operator last chose in this run, or none.
    widgets_.Combo2->setCurrentIndex(chosenRow_);
    const LocalDateTime now = session_.platform.now();
    widgets_.Text1->setText(qtText(entryDateText(now)));
    widgets_.Text2->setText(qtText(entryTimeText(now)));
    widgets_.Text6->setText(QStringLiteral("1"));
}

void EntryPanel::confirm()
{
    // Only a row the operator chose is booked. Should anything else have moved the picker, it
    // shows the operator's choice again and nothing is booked on what was on screen.
    if (widgets_.Combo2->currentIndex() != chosenRow_) {
        widgets_.Combo2->setCurrentIndex(chosenRow_);
        return;
    }
    std::optional<int> chosen;
    if (chosenRow_ >= 0)
        chosen = widgets_.Combo2->itemData(chosenRow_).toInt();
    const std::string date = widgets_.Text1->text().toStdString();
    const std::string time = widgets_.Text2->text().toStdString();
    const std::string quantity = widgets_.Text6->text().toStdString();
    if (!enterTransaction(session_, {chosen, date, time, quantity}))
        return;
    links_.ledgerChanged();
    close();
}

void EntryPanel::close()
{
    widgets_.Calendar1->hide();
    session_.view.EntryOpen = false;
    links_.setEntryOpen(false);
    widgets_.Command4->setEnabled(true);
    widgets_.Picture2->hide();
    links_.restFocus();
}

void EntryPanel::toggleCalendar()
{
    if (!widgets_.Calendar1->isHidden()) {
        widgets_.Calendar1->hide();
        return;
    }
    // The calendar opens on the day in the date box when it reads as one, else on today.
    const DayNumber today = session_.platform.now().day;
    const auto typed = readTypedDate(widgets_.Text1->text().toStdString(), today);
    const CivilDate shown = civilFromDay(std::holds_alternative<DayNumber>(typed) ? std::get<DayNumber>(typed) : today);
    widgets_.Calendar1->setSelectedDate(QDate(shown.year, static_cast<int>(shown.month), static_cast<int>(shown.day)));
    widgets_.Calendar1->show();
    widgets_.Calendar1->raise();
    widgets_.Calendar1->setFocus();
}

void EntryPanel::dayPicked()
{
    const QDate picked = widgets_.Calendar1->selectedDate();
    widgets_.Text1->setText(qtText(chineseDateText(
        dayFromCivil(picked.year(), static_cast<unsigned>(picked.month()), static_cast<unsigned>(picked.day())))));
    widgets_.Calendar1->hide();
    widgets_.Text2->setFocus();
}

} // namespace qinghe
