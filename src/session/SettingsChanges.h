#pragma once

#include "access/PasswordRules.h"
#include "session/Session.h"

#include <optional>
#include <string>

namespace qinghe {

// "修改管理密码" and "修改访问密码": checks the three boxes, stores the new password in the settings
// file and its mirror, and only then puts it in memory and in the password dialog's copy, so
// that it works at once. Every refusal and failure is told; true when the password changed.
bool changeAdminPassword(Session& session, const PasswordChangeInput& input);
bool changeAccessPassword(Session& session, const PasswordChangeInput& input);

// "自定义名称": asks for the window title, with the current one offered, and stores it; a title
// the settings file cannot hold is refused and asked for again, the typed text offered. The new
// title when it changed; nullopt when the administrator is not verified or it could not be
// written (and the operator was told each time), or the operator cancelled.
std::optional<std::string> askWindowTitle(Session& session);

} // namespace qinghe
