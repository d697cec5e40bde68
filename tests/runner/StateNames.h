#pragma once

#include "ui/LedgerApp.h"

#include <optional>
#include <string>
#include <vector>

namespace qinghe::scenario {

// The main window's state by its documented name ("LiveCount", "Records(3)", "Combo1(0)" with the
// property "ListCount" or "List(I)"). nullopt when there is no such state.
std::optional<std::string> readState(LedgerApp& app, const std::string& item, const std::string& property);
// The password dialog's mode value ("Tag") and its two password copies ("Command1" and
// "Command2" with the property "Tag"), kept in the core rather than on the controls.
std::optional<std::string> readDialogState(LedgerApp& app, const std::string& item, const std::string& property);
std::vector<std::pair<std::string, std::string>> allDialogState(LedgerApp& app);
// Every unindexed state value, for `dump`.
std::vector<std::pair<std::string, std::string>> allState(LedgerApp& app);

} // namespace qinghe::scenario
