#include "session/Permissions.h"

#include "session/Messages.h"

namespace qinghe {

bool changePermission(Session& session, Permission permission, bool allowed)
{
    const bool recording = permission == Permission::OthersMayRecord;
    const std::size_t offset = recording ? kAllowRecordFlagOffset : kAllowDeleteFlagOffset;
    if (!session.store.writePermissionFlag(offset, allowed)) {
        reportWrite(session.platform, WriteResult::PrimaryFailed);
        return false;
    }
    (recording ? session.access.AllowOthersToRecord : session.access.AllowOthersToDelete) = allowed;
    return true;
}

} // namespace qinghe
