#pragma once

#include "access/PasswordRules.h"
#include "session/Session.h"

#include <string_view>

namespace qinghe {

// The password dialog's rules; the panel shows what they decide. The dialog's state (what a
// check is for, whether the password box is shown, which button confirms) lives in
// `Session::dialog`, so no rule reads it back from the widgets.

// Start-up: true on a first run, when the dialog asks for a new administrator password
// ("确定设置" confirms); otherwise it asks for a password to enter.
bool openDialogAtStart(Session& session);
// An administrator check while the program runs, for `purpose`.
void openAdministratorCheck(Session& session, DialogPurpose purpose);
// "清除所有记录": the administrator check confirmed with "确认删除".
void openDeleteConfirmation(Session& session);
// "我是管理员" ticked or not: what the dialog asks for; the password box is shown unless there is
// nothing to type.
PasswordPrompt chooseIdentity(Session& session, bool administrator);

// "确认": the typed password checked against the dialog's copies. A wrong one is refused with a
// message; an administrator verified here is verified for the run.
enum class DialogAnswer { Refused, Admitted, AdministratorVerified, CatalogueEditing };
DialogAnswer confirmDialogPassword(Session& session, bool administrator, std::string_view typed);
// "确定设置": the first run's new administrator password typed twice. Refused with a message,
// or stored (settings file, then mirror); then the administrator is verified and "确认" confirms
// again. True when stored.
bool setAdministratorPasswordInDialog(Session& session, std::string_view first, std::string_view second);
// "确认删除": true when the typed administrator password is right; refused with a message
// otherwise. Either way no record is cleared (the original offers no such thing).
bool confirmDeletionInDialog(Session& session, std::string_view typed);
// "取消" or a confirmed deletion: the dialog closes and "确认" confirms again.
void closeAdministratorCheck(Session& session);

} // namespace qinghe
