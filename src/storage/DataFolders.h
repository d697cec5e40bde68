#pragma once

#include <string>
#include <string_view>

namespace qinghe {

inline constexpr std::string_view kLedgerFileName = "shuju.dat";
inline constexpr std::string_view kSettingsFileName = "set.dat";
inline constexpr std::string_view kCatalogueFileName = "sp.dat";
inline constexpr std::string_view kViewStateFileName = "sjm.dat";
inline constexpr std::string_view kLedgerMirrorName = "amy93n.xis";
inline constexpr std::string_view kSettingsMirrorName = "k1uvkm8.xis";
// Beside the mirrors: the program folder they belong to.
inline constexpr std::string_view kMirrorOwnerMarkName = "owner.txt";
// Held locked for the whole run so that a second copy in the same folder is refused.
inline constexpr std::string_view kInstanceLockName = "qinghe-ledger.lock";

// The program folder holds the four data files; the mirror folder the two second copies.
struct DataFolders {
    std::string program;
    std::string mirror;

    std::string programFile(std::string_view name) const { return program + "/" + std::string(name); }
    std::string mirrorFile(std::string_view name) const { return mirror + "/" + std::string(name); }
};

} // namespace qinghe
