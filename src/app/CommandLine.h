#pragma once

#include "storage/DataFolders.h"

#include <span>
#include <string>
#include <string_view>

namespace qinghe {

// What the command line asks of the program. Only --version, --help and -h are the program's
// own; every other word belongs to the window system (Qt's -platform, -style, ...) and is left to it.
enum class CommandLineRequest { Run, PrintVersion, PrintHelp };

// The first of the program's own options decides; without one the program runs. `arguments` are
// the words after the program's name.
CommandLineRequest commandLineRequest(std::span<char* const> arguments);

// One line: the command's name, the program's name and the version.
std::string versionText(std::string_view version);

// How to call the program, and which files it keeps in which folder.
std::string helpText(const DataFolders& folders);

} // namespace qinghe
