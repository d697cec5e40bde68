#pragma once

#include "storage/DataFolders.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qinghe {

// What the command line asks of the program.
enum class CommandLineRequest {
    Run,           // the windows
    PrintVersion,
    PrintHelp,
    Check,         // `check`: the data folders looked over, nothing changed
    Export,        // `export`: the books written to an SQLite file
    BadArguments,  // told, with the usage, and the program ends with status 2
};

struct CommandLine {
    CommandLineRequest request = CommandLineRequest::Run;
    // --dir and --mirror of the two commands; the folders of this program where they are missing.
    std::optional<std::string> programFolder;
    std::optional<std::string> mirrorFolder;
    // export --sqlite FILE [--shop NAME]
    std::string sqliteFile;
    std::optional<std::string> shop;
    // BadArguments: what is wrong, in a sentence.
    std::string problem;
};

// `arguments` are the words after the program's name. Without a command, the program's own
// options (--version, --help, -h; the first of them decides) and the window system's (-platform,
// -style, ...) may be given; any other word is refused, so that a mistyped option never starts
// the window as if nothing had been asked.
CommandLine parseCommandLine(std::span<char* const> arguments);

// One line: the command's name, the program's name and the version.
std::string versionText(std::string_view version);

// How to call the program and its two commands, and which files it keeps in which folder.
std::string helpText(const DataFolders& folders);

} // namespace qinghe
