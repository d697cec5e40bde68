#pragma once

#include "access/AccessState.h"
#include "storage/FileProblem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace qinghe {

// Reads a whole settings file: permissions, passwords and window title into `access`, the live
// record count it stores into `storedLiveCount`. A file shorter than its four records, or with a
// text that cannot be read or a password that is empty, is damaged; then nothing is changed.
std::optional<FileProblem> loadSettings(std::span<const std::byte> settingsFile, AccessState& access,
                                        std::int32_t& storedLiveCount);

} // namespace qinghe
