#pragma once

#include <span>
#include <string>

namespace qinghe {

// True when a settings file and its mirror are the same, or differ as one change cut short
// between its two writes leaves them: in the permission flags, or in the window title, where both
// copies hold a readable text without control characters. Passwords that differ are never
// explained so. The live record counts are left out: the ledger judges them.
bool settingsCopiesOneChangeApart(std::span<const std::byte> settingsFile, std::span<const std::byte> mirror);

// True when two settings copies are the same but for the live record count (or not even that).
bool settingsCopiesDifferInCountAlone(std::span<const std::byte> settingsFile, std::span<const std::byte> mirror);

// What differs between two settings copies and what each holds, for the operator choosing
// between them; no password is shown.
std::string settingsCopiesDifference(std::span<const std::byte> settingsFile, std::span<const std::byte> mirror);

} // namespace qinghe
