#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace qinghe {

// Shows `filter` every event `widget` receives before the widget sees it; an event for which it
// returns true goes no further.
void filterEvents(QWidget* widget, std::function<bool(QEvent*)> filter);
// Runs `action` when Enter is pressed in `widget`; the key goes no further.
void onEnterKey(QWidget* widget, std::function<void()> action);
// Runs `action` with each printable ASCII character typed into `widget`; the key goes on to the
// widget as before.
void onTypedCharacter(QWidget* widget, std::function<void(char)> action);
// Runs `action` when `widget` receives the keyboard focus.
void onFocusIn(QWidget* widget, std::function<void()> action);

} // namespace qinghe
