#pragma once

#include "platform/Platform.h"
#include "storage/DataStore.h"

#include <string_view>

namespace qinghe {

// Shows a message box titled "提示" with the stop icon, as every refusal and error is shown.
void showStop(Platform& platform, std::string_view text);

// A start-up that cannot go on: the message, then the end of the run with a failure status.
void endWith(Platform& platform, std::string_view message);

// Tells the operator about a write that failed; true when nothing was written, so that the
// change must not be kept in memory either.
bool reportWrite(Platform& platform, WriteResult result);

} // namespace qinghe
