#include "app/CommandLine.h"
#include "app/DataFolderLocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qinghe {
namespace {

CommandLineRequest requestFor(std::vector<std::string> words)
{
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    return commandLineRequest(arguments);
}

TEST(CommandLineTest, OnlyTheProgramsOwnOptionsStopTheRunAndTheFirstOfThemDecides)
{
    struct Case {
        std::vector<std::string> words;
        CommandLineRequest request;
    };
    const Case cases[] = {
        {{}, CommandLineRequest::Run},
        // The window system's own options and anything unknown are left to it.
        {{"-platform", "offscreen"}, CommandLineRequest::Run},
        {{"--versions", "-help", "--", "-H"}, CommandLineRequest::Run},
        {{"--version"}, CommandLineRequest::PrintVersion},
        {{"--help"}, CommandLineRequest::PrintHelp},
        {{"-h"}, CommandLineRequest::PrintHelp},
        {{"-style", "fusion", "--version"}, CommandLineRequest::PrintVersion},
        {{"--help", "--version"}, CommandLineRequest::PrintHelp},
        {{"--version", "-h"}, CommandLineRequest::PrintVersion},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& word : c.words)
            shown += word + " ";
        EXPECT_EQ(requestFor(c.words), c.request) << shown;
    }
}

TEST(CommandLineTest, HelpNamesBothFoldersAndTheFilesInEach)
{
    const std::string help = helpText({"/home/shop/qinghe-ledger", "/home/shop/.local/share/qinghe-ledger"});
    const std::size_t program = help.find("/home/shop/qinghe-ledger\n");
    const std::size_t mirror = help.find("/home/shop/.local/share/qinghe-ledger\n");
    ASSERT_NE(program, std::string::npos);
    ASSERT_NE(mirror, std::string::npos);
    // Each file is listed under its own folder.
    for (const char* file : {"shuju.dat", "set.dat", "sp.dat", "sjm.dat"}) {
        const std::size_t at = help.find(file, program);
        EXPECT_TRUE(at != std::string::npos && at < mirror) << file;
    }
    for (const char* file : {"amy93n.xis", "k1uvkm8.xis"})
        EXPECT_NE(help.find(file, mirror), std::string::npos) << file;
}

TEST(DataFolderLocationTest, MirrorFolderFollowsAnAbsoluteXdgDataHomeElseHome)
{
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* mirror;
    };
    const Case cases[] = {
        {"/data/user", "/home/shop", "/data/user/qinghe-ledger"},
        {nullptr, "/home/shop", "/home/shop/.local/share/qinghe-ledger"},
        {"", "/home/shop", "/home/shop/.local/share/qinghe-ledger"},
        // A relative XDG_DATA_HOME is invalid and ignored, so the mirror never moves with the
        // folder the program was started from.
        {"data", "/home/shop", "/home/shop/.local/share/qinghe-ledger"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mirrorFolderFor(c.xdgDataHome, c.home), c.mirror) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
}

} // namespace
} // namespace qinghe
