#include "app/DataFolderLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qinghe {

std::string mirrorFolderFor(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome != nullptr && *xdgDataHome == '/')
        return std::string(xdgDataHome) + "/qinghe-ledger";
    return std::string(home != nullptr ? home : "") + "/.local/share/qinghe-ledger";
}

std::optional<DataFolders> dataFoldersOfThisProgram()
{
    // The kernel's link names the executable itself, wherever it was started from and through
    // whatever link.
    std::error_code failed;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed || !executable.is_absolute())
        return std::nullopt;
    return DataFolders{executable.parent_path().string(), mirrorFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))};
}

} // namespace qinghe
