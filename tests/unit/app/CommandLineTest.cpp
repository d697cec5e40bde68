/*
 * Checks command-line parsing, the help text and the choice of the mirror folder. parsed turns a
 * list of words into the argument array parseCommandLine takes, with no program name in front, and
 * shown joins the words for failure messages. The tests cover which request a line yields, the
 * options of the check and export commands and the exact problem text for each refused line. They
 * also cover where helpText lists each data file and how mirrorFolderFor falls back from
 * XDG_DATA_HOME to the home folder.
 */
#include "app/CommandLine.h"
#include "app/DataFolderLocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qinghe {
namespace {

// Takes the words by value so the char pointers, which point into these strings' own buffers, stay
// valid while parseCommandLine runs.
CommandLine parsed(std::vector<std::string> words)
{
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    return parseCommandLine(arguments);
}

// Each word is followed by one blank, the last one included; the text only labels failing
// expectations.
std::string shown(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += word + " ";
    return text;
}

TEST(CommandLineTest, TheProgramsOwnOptionsStopTheRunTheFirstDecidesAndTheWindowSystemsPassThrough)
{
    struct Case {
        std::vector<std::string> words;
        CommandLineRequest request;
    };
    // Window-system options are passed through with their values, whether the value follows a
    // space or an equals sign, so "-style fusion --version" still reaches --version. The first of
    // --help, -h or --version decides the request, and -h after a command still asks for help.
    const Case cases[] = {
        {{}, CommandLineRequest::Run},
        {{"-platform", "offscreen"}, CommandLineRequest::Run},
        {{"--platform", "offscreen", "-style=fusion", "-reverse", "-qwindowgeometry", "800x600"}, CommandLineRequest::Run},
        {{"--version"}, CommandLineRequest::PrintVersion},
        {{"--help"}, CommandLineRequest::PrintHelp},
        {{"-h"}, CommandLineRequest::PrintHelp},
        {{"-style", "fusion", "--version"}, CommandLineRequest::PrintVersion},
        {{"--help", "--version"}, CommandLineRequest::PrintHelp},
        {{"--version", "-h"}, CommandLineRequest::PrintVersion},
        {{"check", "-h"}, CommandLineRequest::PrintHelp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsed(c.words).request, c.request) << shown(c.words);
}

TEST(CommandLineTest, CommandsTakeTheirOptionsWithASpaceOrAnEqualsSign)
{
    const CommandLine check = parsed({"check", "--dir", "/shop", "--mirror=/copies"});
    EXPECT_EQ(check.request, CommandLineRequest::Check);
    EXPECT_EQ(check.programFolder, "/shop");
    EXPECT_EQ(check.mirrorFolder, "/copies");

    // Without --dir or --mirror both folders stay unset, not empty strings.
    const CommandLine plain = parsed({"check"});
    EXPECT_EQ(plain.request, CommandLineRequest::Check);
    EXPECT_FALSE(plain.programFolder || plain.mirrorFolder);

    const CommandLine exported = parsed({"export", "--shop", "东门店", "--sqlite=books.sqlite"});
    EXPECT_EQ(exported.request, CommandLineRequest::Export);
    EXPECT_EQ(exported.sqliteFile, "books.sqlite");
    EXPECT_EQ(exported.shop, "东门店");
    EXPECT_FALSE(exported.programFolder);
    // An empty --shop= is kept as an empty shop name, while an empty --mirror= is refused in the
    // next test.
    EXPECT_EQ(parsed({"export", "--sqlite", "b", "--shop="}).shop, "");
}

// A mistyped word never starts the window as if nothing had been asked, nor runs a command with
// half its options: it is named, and the program ends with the usage.
TEST(CommandLineTest, UnknownWordsAndIncompleteOptionsAreRefusedByName)
{
    struct Case {
        std::vector<std::string> words;
        const char* problem;
    };
    // Apart from -h, only the two-dash spellings are known, and a bare word is taken as a command
    // name. A command must come first, and each option may be given once. export is refused
    // without --sqlite or with a stray word.
    const Case cases[] = {
        {{"--bogus"}, "未知的选项 “--bogus”"},
        {{"--versions"}, "未知的选项 “--versions”"},
        {{"-help"}, "未知的选项 “-help”"},
        {{"--"}, "未知的选项 “--”"},
        {{"books.sqlite"}, "未知的命令 “books.sqlite”"},
        {{"-platform"}, "选项 “-platform” 后面缺少它的值"},
        {{"--version", "check"}, "命令 “check” 必须写在最前面"},
        {{"check", "--sqlite", "b"}, "check 不认识 “--sqlite”"},
        {{"check", "--dir", "/a", "--dir", "/b"}, "选项 “--dir” 只能给一次"},
        {{"check", "--dir"}, "选项 “--dir” 后面缺少它的值"},
        {{"check", "--mirror="}, "选项 “--mirror” 的值不能为空"},
        {{"export"}, "export 需要 --sqlite 文件名"},
        {{"export", "--sqlite", "b", "extra"}, "export 不认识 “extra”"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parsed(c.words);
        EXPECT_EQ(line.request, CommandLineRequest::BadArguments) << shown(c.words);
        EXPECT_EQ(line.problem, c.problem) << shown(c.words);
    }
}

TEST(CommandLineTest, HelpNamesBothFoldersAndTheFilesInEach)
{
    // The first folder is the program folder and the second the mirror. Both are searched with a
    // trailing newline, so each must end its own line.
    const std::string help = helpText({"/home/shop/qinghe-ledger", "/home/shop/.local/share/qinghe-ledger"});
    const std::size_t program = help.find("/home/shop/qinghe-ledger\n");
    const std::size_t mirror = help.find("/home/shop/.local/share/qinghe-ledger\n");
    ASSERT_NE(program, std::string::npos);
    ASSERT_NE(mirror, std::string::npos);
    // Each file is listed under its own folder.
    for (const char* file : {"shuju.dat", "set.dat", "sp.dat", "sjm.dat"}) {
        const std::size_t at = help.find(file, program);
        // A program-folder file must appear after the program folder's line and before the
        // mirror's, which places it under the first.
        EXPECT_TRUE(at != std::string::npos && at < mirror) << file;
    }
    // These two files are only searched for after the mirror folder's line.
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
    // An absolute XDG_DATA_HOME gets the folder name appended directly. Unset or empty falls back
    // to the home folder plus .local/share.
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
