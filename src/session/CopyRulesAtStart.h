#pragma once

#include "session/PrimaryLoad.h"

#include <cstdint>

namespace qinghe {

// How start-up judges the settings file and its mirror; the count the loaded copy stores goes to
// `storedLiveCount`.
CopyRules settingsCopyRules(Session& session, std::int32_t& storedLiveCount);
// The same for the ledger, whose live records `storedLiveCount` must explain. Its mirror is
// judged by either count, since the mirror of the settings file may hold the one that fits it.
CopyRules ledgerCopyRules(Session& session, const std::int32_t& storedLiveCount);

// When the settings file's count does not explain the ledger file but its mirror's count does, the
// count is the damage, not the ledger: the operator is offered the settings mirror, and a yes
// puts it in place of the settings file and its count in `storedLiveCount`. False when the run
// has ended.
bool offerSettingsMirrorForCount(Session& session, std::int32_t& storedLiveCount);

} // namespace qinghe
