#pragma once

#include "session/Session.h"

namespace qinghe {

// At an orderly exit: what the two tables show and how they are looked at go to the view-state
// file. A failure changes nothing else and is not reported: the exit goes on.
void saveViewState(Session& session);

// Once at start-up, after the index is built: the saved rows, orders and pages come back into
// the view, each checked against what the ledger and the index hold now. A missing or short
// file reads as a fresh installation's; a damaged value reads as the nearest sound one. The
// report kind to select, which the caller builds afresh.
ReportKind restoreViewState(Session& session);

} // namespace qinghe
