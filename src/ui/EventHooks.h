#pragma once

#include <QObject>

#include <functional>
#include <initializer_list>

class QEvent;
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
// Runs `action` when `widget` receives the keyboard focus.
void onFocusIn(QWidget* widget, std::function<void()> action);

} // namespace qinghe
