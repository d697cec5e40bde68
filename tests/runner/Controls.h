#pragma once

#include <QWidget>

#include <optional>
#include <string>

namespace qinghe::scenario {

// The value of a property of a control or window, as the scenario names it, or nullopt when the
// control has no such property.
std::optional<std::string> readProperty(QWidget* control, const std::string& property);
// Every property a control has, for `dump`.
std::vector<std::pair<std::string, std::string>> allProperties(QWidget* control);

// True when the operator can reach the control: it and every parent shown and enabled.
bool reachable(QWidget* control);

void clickControl(QWidget* control);
void doubleClickControl(QWidget* control);
void typeInto(QWidget* control, const std::string& text);
void pressKey(QWidget* control, const std::string& key);
// A barcode scanner acting as a keyboard: each character of `code` pressed and released in turn,
// then Enter, all into `control`, where the keyboard focus already is.
void typeAsScanner(QWidget* control, const std::string& code);
// A key pressed in `window` wherever its keyboard focus rests, without moving it first; a hidden
// or disabled window takes no keys.
void pressKeyAtFocus(QWidget* window, const std::string& key);
// The mouse wheel turned over the control by `notches`, away from the operator when positive; the
// control and then its parents are offered the turn until one takes it, as on a screen.
void turnWheel(QWidget* control, int notches);
void chooseItem(QWidget* control, int index);
void chooseItemByPrefix(QWidget* control, const std::string& prefix);
void setTicked(QWidget* control, bool ticked);
void scrollTo(QWidget* control, int value);
// The item whose text begins with `prefix` in the menu of a menu button, or in the context menu of
// a control; a disabled item does nothing.
void chooseMenuItem(QWidget* control, const std::string& prefix);
// The operator presses `keys` ("Down", "Delete", "Ctrl+Z") with the focus on the control: a
// shortcut of an action that the window offers and the operator can reach runs it, as the window
// system would; any other key goes to the control.
void pressKeys(QWidget* control, const std::string& keys);
// The operator clicks day `day` in a calendar.
void pickDate(QWidget* control, int year, int month, int day);

} // namespace qinghe::scenario
