#pragma once

#include "platform/Platform.h"

namespace qinghe {

// The date and minute of the system clock in the local time zone.
LocalDateTime localNow();

} // namespace qinghe
