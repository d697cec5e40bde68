#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

class QEvent;
class QKeySequence;
class QWidget;

namespace qinghe {

// Shows `filter` every event `widget` receives before the widget sees it; an event for which it
// returns true goes no further.
void filterEvents(QWidget* widget, std::function<bool(QEvent*)> filter);
// Runs `action` with the key when one of `keys` is pressed in `widget`, or in a child that leaves
// it unused; the key goes no further.
void onKeys(QWidget* widget, std::initializer_list<int> keys, std::function<void(int key)> action);
// Runs `action` when Enter is pressed in `widget`; the key goes no further.
void onEnterKey(QWidget* widget, std::function<void()> action);
// Runs `action` with each printable ASCII character typed into `widget`; the key goes on to the
// widget as before.
void onTypedCharacter(QWidget* widget, std::function<void(char)> action);
// Runs `action` when `key` is pressed in `widget` with no modifier but the keypad's; the key goes
// no further.
void onKey(QWidget* widget, int key, std::function<void()> action);
// Runs `action` at every key press, mouse button press and wheel turn anywhere in the program,
// for as long as `owner` lives; the event goes on as before.
void onOperatorInput(QObject* owner, std::function<void()> action);
// `widget` does not take `keys` for itself (a text box takes Ctrl+Z for its own undo), so the
// window's shortcut for them runs.
void passShortcutOn(QWidget* widget, const QKeySequence& keys);
// Runs `action` when `widget` receives the keyboard focus.
void onFocusIn(QWidget* widget, std::function<void()> action);

} // namespace qinghe
