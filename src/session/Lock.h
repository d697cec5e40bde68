#pragma once

#include "session/Session.h"

#include <cstdint>

namespace qinghe {

// How long the till may stand untouched before the administrator verification ends by itself.
inline constexpr std::int64_t kIdleLockMinutes = 10;

// 锁定 or Ctrl+L: the administrator verification of this run ends, so the permissions apply again
// and "管理员验证" is offered again. True when it was in force.
bool lockAdministrator(Session& session);

// A key or a mouse button was pressed now: the idle time starts again.
void noteOperatorInput(Session& session);
// Looked at now and then: once more than kIdleLockMinutes whole minutes passed on the platform's
// clock since the last input, the verification ends as with 锁定. True when it ended now.
bool lockWhenIdle(Session& session);

} // namespace qinghe
