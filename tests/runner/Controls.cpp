/*
 * Turns a scenario's reads and actions on a Qt control into Qt calls and synthetic events.
 * Properties are read under the script's names, such as Caption, Text or ListIndex, and come back
 * as text, or nullopt when the control's type has no such property. Actions either call the
 * widget's own API and emit the signal a user's action would, or build mouse, key and wheel events
 * and deliver them with sendEvent, so their effects are done on return. Input a control cannot
 * take, such as an item out of range or an unknown key, goes to `unreadable`.
 */
#include "Controls.h"

#include "Names.h"
#include "ScriptLine.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QKeySequence>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <cstdlib>

namespace qinghe::scenario {

namespace {

std::string text(const QString& value)
{
    return value.toStdString();
}

// A window's caption is its title, whatever its type. Below the window level, only labels, buttons
// of any kind and group boxes have a caption.
std::optional<std::string> caption(QWidget* control)
{
    if (control->isWindow())
        return text(control->windowTitle());
    if (auto* label = qobject_cast<QLabel*>(control))
        return text(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return text(button->text());
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return text(frame->title());
    return std::nullopt;
}

// Serves both combo boxes and list widgets. ListIndex is the current item, and -1 when there is
// none. An indexed List or ItemData name gives that item's text or user-role data, or an empty
// string when the index is out of range.
std::optional<std::string> listProperty(QWidget* control, const std::string& property)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    auto* list = qobject_cast<QListWidget*>(control);
    if (combo == nullptr && list == nullptr)
        return std::nullopt;
    const int count = combo ? combo->count() : list->count();
    if (property == "ListIndex")
        return std::to_string(combo ? combo->currentIndex() : list->currentRow());
    if (property == "ListCount")
        return std::to_string(count);
    const IndexedName item = splitIndex(property);
    if ((item.base != "List" && item.base != "ItemData") || !item.index)
        return std::nullopt;
    if (*item.index < 0 || *item.index >= count)
        return std::string();
    if (item.base == "ItemData")
        return text((combo ? combo->itemData(*item.index) : list->item(*item.index)->data(Qt::UserRole)).toString());
    return text(combo ? combo->itemText(*item.index) : list->item(*item.index)->text());
}

// Acts at the control's centre. The buttons field is Left while pressed and NoButton on release,
// because Qt reports the buttons still held after the event.
void sendMouse(QWidget* control, QEvent::Type type)
{
    const QPointF centre(control->width() / 2.0, control->height() / 2.0);
    QMouseEvent event(type, centre, control->mapToGlobal(centre), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
}

} // namespace

// True only when neither the control nor any of its ancestors is hidden or disabled.
bool reachable(QWidget* control)
{
    for (QWidget* widget = control; widget != nullptr; widget = widget->parentWidget())
        if (widget->isHidden() || !widget->isEnabled())
            return false;
    return true;
}

std::optional<std::string> readProperty(QWidget* control, const std::string& property)
{
    if (property == "Caption")
        return caption(control);
    if (property == "Text") {
        if (auto* box = qobject_cast<QLineEdit*>(control))
            return text(box->text());
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return text(combo->currentText());
        return std::nullopt;
    }
    if (property == "Tag")
        return text(control->property("Tag").toString());
    if (property == "ToolTipText")
        return text(control->toolTip());
    // Visible and Enabled report only the control's own setting. Unlike `reachable`, they ignore a
    // hidden or disabled parent.
    if (property == "Visible")
        return flagText(!control->isHidden());
    if (property == "Enabled")
        return flagText(!control->testAttribute(Qt::WA_ForceDisabled));
    if (property == "Left")
        return std::to_string(control->x());
    if (property == "Value") {
        if (auto* box = qobject_cast<QCheckBox*>(control))
            return std::to_string(box->isChecked() ? 1 : 0);
        if (auto* bar = qobject_cast<QScrollBar*>(control))
            return std::to_string(bar->value());
        return std::nullopt;
    }
    if (property == "Max") {
        if (auto* bar = qobject_cast<QScrollBar*>(control))
            return std::to_string(bar->maximum());
        return std::nullopt;
    }
    return listProperty(control, property);
}

// Collects, in this fixed order, every property the control answers; Left and indexed list names
// are left out.
std::vector<std::pair<std::string, std::string>> allProperties(QWidget* control)
{
    std::vector<std::pair<std::string, std::string>> found;
    for (const char* property : {"Caption", "Text", "Tag", "ToolTipText", "Visible", "Enabled", "Value", "Max", "ListIndex", "ListCount"})
        if (std::optional<std::string> value = readProperty(control, property))
            found.emplace_back(property, std::move(*value));
    return found;
}

// A button is clicked through its own API. Any other control gets a press and a release at its
// centre.
void clickControl(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
        return;
    }
    sendMouse(control, QEvent::MouseButtonPress);
    sendMouse(control, QEvent::MouseButtonRelease);
}

// Sends the same order Qt gets from a real double click: press, release, double click, release.
void doubleClickControl(QWidget* control)
{
    sendMouse(control, QEvent::MouseButtonPress);
    sendMouse(control, QEvent::MouseButtonRelease);
    sendMouse(control, QEvent::MouseButtonDblClick);
    sendMouse(control, QEvent::MouseButtonRelease);
}

// Selecting all first makes the typed text replace the box's contents instead of adding to them.
void typeInto(QWidget* control, const std::string& typed)
{
    auto* box = qobject_cast<QLineEdit*>(control);
    if (box == nullptr)
        unreadable(text(control->objectName()) + " is not a text box");
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    box->insert(QString::fromStdString(typed));
}

namespace {

struct NamedKey {
    const char* name;
    int code;
    const char* text;
};

// `key` knows the first three; `press` knows them all, and any single character besides.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", Qt::Key_Return, "\r"}, {"Escape", Qt::Key_Escape, ""},   {"Tab", Qt::Key_Tab, ""},
    {"Space", Qt::Key_Space, " "},    {"Up", Qt::Key_Up, ""},           {"Down", Qt::Key_Down, ""},
    {"PageUp", Qt::Key_PageUp, ""},   {"PageDown", Qt::Key_PageDown, ""}, {"Home", Qt::Key_Home, ""},
    {"End", Qt::Key_End, ""},
};
constexpr std::size_t kKeyCommandKeys = 3;

// Looks the key up among the first `knownKeys` names. If that fails and the whole table is
// allowed, a single character stands for itself with its upper-case form as the code, so "a" sends
// code 65 and text "a". A press and then a release are sent.
void sendKey(QWidget* target, const std::string& key, std::size_t knownKeys)
{
    int code = 0;
    QString typed;
    for (std::size_t i = 0; i < knownKeys; ++i)
        if (key == kNamedKeys[i].name) {
            code = kNamedKeys[i].code;
            typed = QString::fromLatin1(kNamedKeys[i].text);
        }
    if (code == 0 && knownKeys > kKeyCommandKeys && QString::fromStdString(key).size() == 1) {
        typed = QString::fromStdString(key);
        code = typed.at(0).toUpper().unicode();
    }
    if (code == 0)
        unreadable("unknown key " + key);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, typed);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, typed);
    QApplication::sendEvent(target, &release);
}

} // namespace

void pressKey(QWidget* control, const std::string& key)
{
    control->setFocus(Qt::OtherFocusReason);
    sendKey(control, key, kKeyCommandKeys);
}

// Does nothing while the window is hidden or disabled. Otherwise the key goes to the focused
// widget, or to the window itself when nothing has focus.
void pressKeyAtFocus(QWidget* window, const std::string& key)
{
    if (!window->isVisible() || !window->isEnabled())
        return;
    QWidget* focused = window->focusWidget();
    sendKey(focused != nullptr ? focused : window, key, std::size(kNamedKeys));
}

namespace {

// One notch; an event made here is not passed on to the parents as the window system's own is.
void turnWheelOneNotch(QWidget* control, int direction)
{
    // The notch is offered to the control, then to each parent in turn, until one accepts it or
    // the window is reached. `at` is shifted by each widget's position so it stays the same spot
    // in the parent's coordinates. A delta of 120 is one notch in eighths of a degree.
    QPointF at(control->width() / 2.0, control->height() / 2.0);
    for (QWidget* widget = control; widget != nullptr; widget = widget->parentWidget()) {
        QWheelEvent turn(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * direction), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &turn);
        if (turn.isAccepted() || widget->isWindow())
            return;
        at += widget->pos();
    }
}

} // namespace

// Sends one notch at a time, downward for a negative count. A count of -3 gives three downward
// notches, and 0 gives none.
void turnWheel(QWidget* control, int notches)
{
    // The window system sends one event a notch.
    for (int turned = 0; turned < std::abs(notches); ++turned)
        turnWheelOneNotch(control, notches > 0 ? 1 : -1);
}

void typeAsScanner(QWidget* control, const std::string& code)
{
    // The QPointer becomes null if the control is deleted while its events are handled.
    const QPointer<QWidget> target(control);
    for (const QChar c : QString::fromStdString(code)) {
        // For printable ASCII a key's code is its character, letters in upper case.
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &release);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(control, &enter);
    // Enter may have closed the panel the control sits in, or ended the run.
    if (target) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(control, &release);
    }
}

// Sets the current item, then emits the signal a user's choice would: activated for a combo box,
// itemClicked for a list. Setting the index alone emits neither.
void chooseItem(QWidget* control, int index)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (index < 0 || index >= combo->count())
            unreadable("no item " + std::to_string(index));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        if (index < 0 || index >= list->count())
            unreadable("no item " + std::to_string(index));
        list->setCurrentRow(index);
        emit list->itemClicked(list->item(index));
        return;
    }
    unreadable(text(control->objectName()) + " is not a list");
}

// Chooses the first item whose text starts with the prefix. A control that is neither a combo box
// nor a list counts as having no items, so it fails as no match.
void chooseItemByPrefix(QWidget* control, const std::string& prefix)
{
    const QString wanted = QString::fromStdString(prefix);
    const auto* combo = qobject_cast<QComboBox*>(control);
    const auto* list = qobject_cast<QListWidget*>(control);
    const int count = combo ? combo->count() : list ? list->count() : 0;
    for (int i = 0; i < count; ++i)
        if ((combo ? combo->itemText(i) : list->item(i)->text()).startsWith(wanted)) {
            chooseItem(control, i);
            return;
        }
    unreadable("no item begins with " + prefix);
}

// Clicks only when the state differs, so asking for the state already held sends nothing.
void setTicked(QWidget* control, bool ticked)
{
    auto* box = qobject_cast<QCheckBox*>(control);
    if (box == nullptr)
        unreadable(text(control->objectName()) + " is not a check box");
    if (box->isChecked() != ticked)
        box->click();
}

// A value outside the bar's range is refused rather than left for setValue to clamp.
void scrollTo(QWidget* control, int value)
{
    auto* bar = qobject_cast<QScrollBar*>(control);
    if (bar == nullptr)
        unreadable(text(control->objectName()) + " is not a scroll bar");
    if (value < bar->minimum() || value > bar->maximum())
        unreadable("value outside the scroll range");
    bar->setValue(value);
}

// Uses the control's own actions, replaced by its menu's when it is a tool or push button with a
// menu. The first non-separator item whose text starts with the prefix ends the search, and it is
// triggered only if enabled.
void chooseMenuItem(QWidget* control, const std::string& prefix)
{
    QList<QAction*> items = control->actions();
    if (auto* button = qobject_cast<QToolButton*>(control); button != nullptr && button->menu() != nullptr)
        items = button->menu()->actions();
    if (auto* button = qobject_cast<QPushButton*>(control); button != nullptr && button->menu() != nullptr)
        items = button->menu()->actions();
    const QString wanted = QString::fromStdString(prefix);
    for (QAction* item : items)
        if (!item->isSeparator() && item->text().startsWith(wanted)) {
            if (item->isEnabled())
                item->trigger();
            return;
        }
    unreadable("no menu item begins with " + prefix);
}

void pressKeys(QWidget* control, const std::string& keys)
{
    // Parses Qt's portable text form, such as "Ctrl+Z", and accepts exactly one key combination.
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(keys), QKeySequence::PortableText);
    if (sequence.count() != 1)
        unreadable("not one key: " + keys);
    control->setFocus(Qt::OtherFocusReason);
    const QKeyCombination key = sequence[0];
    // The focus widget may take the keys for itself first, as a text box takes Ctrl+Z.
    QKeyEvent override(QEvent::ShortcutOverride, key.key(), key.keyboardModifiers());
    // The event is ignored first, so an accepted state afterwards means the focus widget claimed
    // the keys. The shortcut search is then skipped and the keys go straight to the control.
    override.ignore();
    QApplication::sendEvent(control, &override);
    // Otherwise the first enabled action in the window that carries this shortcut is triggered,
    // provided one of its widgets in the same window is usable. A window counts as usable when
    // shown and enabled, any other widget when reachable. Failing that, plain key events are sent.
    for (QAction* action : control->window()->findChildren<QAction*>()) {
        if (override.isAccepted())
            break;
        if (!action->shortcuts().contains(sequence) || !action->isEnabled())
            continue;
        for (QObject* owner : action->associatedObjects())
            if (auto* widget = qobject_cast<QWidget*>(owner); widget != nullptr && widget->window() == control->window()
                && (widget->isWindow() ? !widget->isHidden() && widget->isEnabled() : reachable(widget))) {
                action->trigger();
                return;
            }
    }
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(control, &release);
}

void pickDate(QWidget* control, int year, int month, int day)
{
    auto* calendar = qobject_cast<QCalendarWidget*>(control);
    if (calendar == nullptr)
        unreadable(text(control->objectName()) + " is not a calendar");
    // QDate refuses a day that does not exist, such as day 30 of month 2. A valid date is
    // selected, then clicked is emitted, as a user's click on that day would do.
    const QDate date(year, month, day);
    if (!date.isValid())
        unreadable("no such day");
    calendar->setSelectedDate(date);
    emit calendar->clicked(date);
}

} // namespace qinghe::scenario
