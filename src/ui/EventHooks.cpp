/*
 * Attaches event filters to Qt objects by wrapping a callback in a small QObject that installs
 * itself on the watched object and hands it every event. Each helper builds a filter lambda;
 * returning true stops the event, and returning false lets it go on to its receiver. A hook is
 * parented to the watched object, or to an explicit owner, so Qt deletes it along with that parent
 * and the caller keeps no handle. onKeys, onEnterKey and onFocusIn go through filterEvents, while
 * the other helpers construct hooks directly.
 */
#include "ui/EventHooks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace qinghe {

namespace {

class EventHook : public QObject {
public:
    // The parent defaults to the watched object, so the hook lives exactly as long as what it
    // watches; onOperatorInput passes an owner because it watches the application instance.
    EventHook(QObject* watched, std::function<bool(QEvent*)> handle, QObject* owner = nullptr)
        : QObject(owner != nullptr ? owner : watched), handle_(std::move(handle))
    {
        // Installing in the constructor means the caller's `new` both creates and activates the
        // hook; Qt asks the most recently installed filter first.
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return handle_(event); }

private:
    std::function<bool(QEvent*)> handle_;
};

} // namespace

void filterEvents(QWidget* widget, std::function<bool(QEvent*)> filter)
{
    new EventHook(widget, std::move(filter));
}

void onKeys(QWidget* widget, std::initializer_list<int> keys, std::function<void(int key)> action)
{
    // The keys are copied into a vector because an initializer_list's array does not outlive the
    // call.
    filterEvents(widget, [wanted = std::vector<int>(keys), action = std::move(action)](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A key that is not in the list returns false, so the widget handles it as usual.
        if (std::find(wanted.begin(), wanted.end(), key) == wanted.end())
            return false;
        action(key);
        return true;
    });
}

void onTypedCharacter(QWidget* widget, std::function<void(char)> action)
{
    new EventHook(widget, [action = std::move(action)](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Ctrl, Alt and Meta combinations are skipped so that Ctrl+F is not reported as "f"; Shift
        // is not tested because it changes the text itself (Shift+a gives "A").
        const bool shortcut = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
        // Only a single character from space to tilde passes; Enter, Tab, Backspace and non-ASCII
        // characters such as Chinese do not.
        if (!shortcut && text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() <= 0x7E)
            action(static_cast<char>(text[0].unicode()));
        return false;
    });
}

void onEnterKey(QWidget* widget, std::function<void()> action)
{
    // Key_Return is the main keyboard's key and Key_Enter is the keypad's.
    onKeys(widget, {Qt::Key_Return, Qt::Key_Enter}, [action = std::move(action)](int) { action(); });
}

void onKey(QWidget* widget, int key, std::function<void()> action)
{
    new EventHook(widget, [key, action = std::move(action)](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        // Masking out KeypadModifier lets a keypad key match, while Shift+Esc or Ctrl+Esc does
        // not.
        if (press->key() != key || (press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        action();
        return true;
    });
}

void onOperatorInput(QObject* owner, std::function<void()> action)
{
    new EventHook(
        QCoreApplication::instance(),
        [action = std::move(action)](QEvent* event) {
            const QEvent::Type type = event->type();
            // Mouse moves and releases do not count as input here.
            if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Wheel)
                action();
            return false;
        },
        owner);
}

void passShortcutOn(QWidget* widget, const QKeySequence& keys)
{
    new EventHook(widget, [keys](QEvent* event) {
        // Returning true keeps the widget from seeing the override at all, so it cannot claim
        // these keys; other combinations still reach it.
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        // Left unaccepted, the override lets the shortcut map go on to the window's action.
        return QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == keys;
    });
}

void onFocusIn(QWidget* widget, std::function<void()> action)
{
    filterEvents(widget, [action = std::move(action)](QEvent* event) {
        if (event->type() == QEvent::FocusIn)
            action();
        // The focus event still reaches the widget, so its own focus handling is unchanged.
        return false;
    });
}

} // namespace qinghe
