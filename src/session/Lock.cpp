#include "session/Lock.h"

namespace qinghe {

namespace {

std::int64_t minuteStamp(const LocalDateTime& moment)
{
    return static_cast<std::int64_t>(moment.day) * 24 * 60 + moment.minute;
}

} // namespace

bool lockAdministrator(Session& session)
{
    if (!session.access.AdministratorVerified)
        return false;
    session.access.AdministratorVerified = false;
    return true;
}

void noteOperatorInput(Session& session)
{
    session.lastInputMinute = minuteStamp(session.platform.now());
}

bool lockWhenIdle(Session& session)
{
    if (!session.lastInputMinute)
        noteOperatorInput(session);
    // The clock reads whole minutes: waiting for more than ten of them never locks early.
    if (minuteStamp(session.platform.now()) - *session.lastInputMinute <= kIdleLockMinutes)
        return false;
    return lockAdministrator(session);
}

} // namespace qinghe
