#pragma once

#include "session/Deletion.h"
#include "session/Session.h"

namespace qinghe {

// 撤销 (Ctrl+Z, or the list's context menu): asks, then takes back the newest entry or deletion
// of this run. An entry is taken back by deleting its records, a deletion by entering the same
// product, date and minute again; each needs the permission the original action needed, and
// without it nothing happens. A step that cannot be carried out is told and, when its records
// are gone already, dropped. Unchanged also when nothing was done.
DeletionResult undoNewest(Session& session);

} // namespace qinghe
