#include "session/Permissions.h"

#include "access/AccessTexts.h"
#include "session/Messages.h"

namespace qinghe {

namespace {

std::size_t flagOffset(Permission permission)
{
    return permission == Permission::OthersMayRecord ? kAllowRecordFlagOffset : kAllowDeleteFlagOffset;
}

bool& allowed(AccessState& access, Permission permission)
{
    return permission == Permission::OthersMayRecord ? access.AllowOthersToRecord : access.AllowOthersToDelete;
}

} // namespace

bool changePermission(Session& session, Permission permission, bool allow)
{
    if (reportWrite(session.platform, session.store.writePermissionFlag(flagOffset(permission), allow)))
        return false;
    allowed(session.access, permission) = allow;
    return true;
}

void rewriteTickedPermissions(Session& session)
{
    // The bytes do not change, so a failure here leaves the file as it was and is not reported.
    for (const Permission permission : {Permission::OthersMayRecord, Permission::OthersMayDelete})
        if (allowed(session.access, permission))
            session.store.rewritePermissionFlag(flagOffset(permission), true);
}

bool unlockPermissions(Session& session, std::string_view typedAdminPassword)
{
    if (typedAdminPassword == session.access.AdminPassword)
        return true;
    // The box sits with the password changes, so an operator who clicks "权限设置" first is told
    // where the password goes rather than that it is wrong.
    showStop(session.platform, typedAdminPassword.empty() ? texts::kAdminPasswordFirst : texts::kAdminPasswordIncorrect);
    return false;
}

} // namespace qinghe
