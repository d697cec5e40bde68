#pragma once

#include "storage/DataStore.h"
#include "storage/MainState.h"

#include <optional>
#include <string>

namespace qinghe {

// Reads the settings header and texts into the state: permissions, passwords, window title.
// Returns the message to show before the run ends when the settings are unusable.
std::optional<std::string> loadSettings(DataStore& store, MainState& state);

} // namespace qinghe
