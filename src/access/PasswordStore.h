#pragma once

#include "access/AccessState.h"
#include "storage/DataStore.h"

#include <string_view>

namespace qinghe {

// Stores a new administrator password in the settings file and its mirror, then in memory. A
// password the settings record cannot hold is refused before anything is written.
WriteResult setpas(DataStore& store, AccessState& access, std::string_view password);

} // namespace qinghe
