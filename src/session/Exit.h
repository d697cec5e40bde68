#pragma once

#include "session/Session.h"

namespace qinghe {

// "退  出" and the window frame: the view is saved and the run ends; true then. While the index is still being built
// the exit waits: the operator is told to try later, ExitPending is set, and the caller hides
// the window; the end of the build then ends the run.
bool requestExit(Session& session);

} // namespace qinghe
