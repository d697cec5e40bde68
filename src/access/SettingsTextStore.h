#pragma once

#include "access/AccessState.h"
#include "storage/DataStore.h"

#include <string_view>

namespace qinghe {

// Each stores a text in its settings record, in the settings file and then its mirror, and keeps
// it in memory unless the settings file could not be written. A text the record cannot hold is
// refused before anything is written; callers check it first.

// The administrator password (record 2).
WriteResult storeAdministratorPassword(DataStore& store, AccessState& access, std::string_view password);
// The access password (record 3), as stored: an empty one is already the not-set text.
WriteResult storeAccessPassword(DataStore& store, AccessState& access, std::string_view password);
// The window title (record 4).
WriteResult storeWindowTitle(DataStore& store, AccessState& access, std::string_view title);

} // namespace qinghe
