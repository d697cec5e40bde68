#pragma once

#include "session/Session.h"

namespace qinghe {

// The last step of an orderly start: the day's backup of the data files (a failure is told, and
// the run goes on), then the mirrors brought level with the primaries just loaded, each old
// mirror kept in the day's backup folder first.
void keepCopiesAtStart(Session& session);

} // namespace qinghe
