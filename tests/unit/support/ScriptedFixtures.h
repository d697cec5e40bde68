#pragma once

// The scenario runner's platform for one test: real files, a script world that no scenario
// drives, and a transcript kept in memory.

#include "platform/scripted/ScriptedPlatform.h"

#include <sstream>

namespace qinghe::fixtures {

struct Scripted {
    std::ostringstream transcript;
    ScriptWorld world{transcript};
    ScriptedPlatform platform{world};
};

} // namespace qinghe::fixtures
