#pragma once

#include "session/Session.h"

namespace qinghe {

enum class Permission { OthersMayRecord, OthersMayDelete };

// Ticking or clearing a permission box: the flag goes to the settings file (the primary alone)
// and then into memory. A failed write is reported and changes nothing; false then.
bool changePermission(Session& session, Permission permission, bool allowed);

} // namespace qinghe
