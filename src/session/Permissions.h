#pragma once

#include "session/Session.h"

#include <string_view>

namespace qinghe {

enum class Permission { OthersMayRecord, OthersMayDelete };

// Ticking or clearing a permission box: the flag goes to the settings file and its mirror, then
// into memory. A failed write to the settings file is reported and changes nothing; false then.
// A failed mirror write is reported and the change kept.
bool changePermission(Session& session, Permission permission, bool allow);

// Start-up: a permission read as ticked is written back to the settings file as it was.
void rewriteTickedPermissions(Session& session);

// "权限设置": the permission boxes are uncovered only for the administrator password typed in
// the current-password box; otherwise the operator is told.
bool unlockPermissions(Session& session, std::string_view typedAdminPassword);

} // namespace qinghe
