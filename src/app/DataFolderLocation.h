#pragma once

#include "storage/DataFolders.h"

#include <optional>
#include <string>

namespace qinghe {

// The mirror folder for the given $XDG_DATA_HOME and $HOME (either may be unset, null): the
// "qinghe-ledger" folder in XDG_DATA_HOME when that is an absolute path, otherwise in
// HOME/.local/share, as the XDG base directories say.
std::string mirrorFolderFor(const char* xdgDataHome, const char* home);

// The folders of this run: the folder of the running executable, and the mirror folder of the
// environment. Reads nothing but the environment and the executable's link; creates nothing.
// Nothing when the system does not say where the executable is.
std::optional<DataFolders> dataFoldersOfThisProgram();

} // namespace qinghe
