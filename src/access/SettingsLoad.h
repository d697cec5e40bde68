#pragma once

#include "storage/DataStore.h"
#include "access/AccessState.h"

#include <optional>
#include <string>

namespace qinghe {

// Reads the settings header and texts: permissions, passwords, window title.
// Returns the message to show before the run ends when the settings are unusable.
std::optional<std::string> loadSettings(DataStore& store, AccessState& access);

} // namespace qinghe
