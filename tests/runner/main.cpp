// The scenario runner: tests/scenario [--dir PROGRAM_FOLDER] [--mirror MIRROR_FOLDER] [FILE]
#include "ScenarioRunner.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// `mkdtemp` replaces the XXXXXX in the buffer itself, so afterwards `pattern` holds the path of
// the folder it created. Failure exits with status 2, the same status as an unreadable script.
std::string freshFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qinghe-scenario-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "cannot make a temporary folder\n";
        std::exit(2);
    }
    return pattern;
}

} // namespace

int main(int argc, char** argv)
{
    std::string programFolder;
    std::string mirrorFolder;
    std::string scriptFile;
    // "--dir" and "--mirror" each take the next argument. Any other word becomes the script file,
    // the last such word wins, and a trailing flag with no value is also taken as the file.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--dir" || argument == "--mirror") && i + 1 < argc)
            (argument == "--dir" ? programFolder : mirrorFolder) = argv[++i];
        else
            scriptFile = argument;
    }
    std::vector<std::string> temporary;
    // A folder not given is made fresh and remembered for removal at the end. A folder that is
    // given is created if it is missing.
    for (std::string* folder : {&programFolder, &mirrorFolder}) {
        if (folder->empty()) {
            temporary.push_back(*folder = freshFolder());
            continue;
        }
        std::error_code failed;
        std::filesystem::create_directories(*folder, failed);
        if (failed || !std::filesystem::is_directory(*folder)) {
            std::cerr << "cannot use " << *folder << " as a folder" << (failed ? ": " + failed.message() : std::string()) << '\n';
            // The folders made so far are removed before giving up, so a bad argument leaves no
            // temporary folders behind.
            for (const std::string& made : temporary)
                std::filesystem::remove_all(made);
            return 2;
        }
    }

    // Without a display the windows still work; a platform the caller has already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Scripted windows close and reopen, and this keeps the application alive when the last one
    // closes.
    QApplication::setQuitOnLastWindowClosed(false);

    int status = 0;
    {
        // The runner lives in its own scope, so its apps and held files are released before the
        // temporary folders are removed.
        qinghe::scenario::ScenarioRunner runner({programFolder, mirrorFolder}, std::cout);
        // With no file named, the script is read from standard input.
        if (scriptFile.empty()) {
            status = runner.run(std::cin);
        } else {
            std::ifstream script(scriptFile);
            if (!script) {
                std::cerr << "cannot read " << scriptFile << '\n';
                status = 2;
            } else {
                status = runner.run(script);
            }
        }
    }
    std::cout.flush();
    for (const std::string& folder : temporary)
        std::filesystem::remove_all(folder);
    return status;
}
