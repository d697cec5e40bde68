/*
 * Parses the program's arguments into a CommandLine, and builds the version and help texts.
 * parseCommandLine looks only at the first word. "check" or "export" hands the rest to
 * commandLineOf, which takes folder options and, for export, the SQLite file and shop name.
 * Anything else goes to windowCommandLine, which keeps the first of --version and --help and steps
 * over window-system options. Each unknown or malformed word stops parsing with BadArguments and a
 * one-sentence problem.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qinghe {

namespace {

using Words = std::span<char* const>;

// The window system's options, which it takes out of the command line itself; Qt accepts each
// with one dash or two.
constexpr std::array<std::string_view, 15> kWindowSystemOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title",
    "qwindowicon", "icon", "session", "display", "name", "style", "stylesheet"};
// Options that take no value, so no following word is skipped for them.
constexpr std::array<std::string_view, 6> kWindowSystemFlags{"reverse", "widgetcount", "nograb", "dograb", "testability", "sync"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

// "-style" or "--style" → "style"; not an option → empty.
std::string_view optionName(std::string_view word)
{
    if (!word.starts_with('-'))
        return {};
    // Two dashes are removed when present, otherwise one. "--style" and "-style" both give
    // "style", and a lone "-" gives an empty name that matches nothing and is refused.
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    return word;
}

CommandLine badArguments(std::string problem)
{
    CommandLine line;
    line.request = CommandLineRequest::BadArguments;
    line.problem = std::move(problem);
    return line;
}

std::string quoted(std::string_view word)
{
    return "“" + std::string(word) + "”";
}

CommandLine windowCommandLine(Words words)
{
    std::optional<CommandLineRequest> first;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--version") {
            // value_or keeps an earlier request: "--help --version" gives PrintHelp and the
            // reverse gives PrintVersion. Later words are still checked.
            first = first.value_or(CommandLineRequest::PrintVersion);
            continue;
        }
        if (word == "--help" || word == "-h") {
            first = first.value_or(CommandLineRequest::PrintHelp);
            continue;
        }
        const std::string_view name = optionName(word);
        // The name before any '='; without one, find gives npos and bare equals name.
        const std::string_view bare = name.substr(0, name.find('='));
        // A flag, a value option joined to its value by '=', or any qmljsdebugger form is passed
        // over. "-style=fusion" passes, but "-reverse=1" does not, since reverse takes no value.
        if (contains(kWindowSystemFlags, name) || (bare != name && contains(kWindowSystemOptionsWithValue, bare))
            || bare == "qmljsdebugger")
            continue;
        if (contains(kWindowSystemOptionsWithValue, name)) {
            // The next word is the option's value and is skipped unread; "-style" as the last word
            // is refused.
            if (++i == words.size())
                return badArguments("选项 " + quoted(word) + " 后面缺少它的值");
            continue;
        }
        // "check" or "export" after the first word is refused with a hint, not as an unknown
        // command.
        if (word == "check" || word == "export")
            return badArguments("命令 " + quoted(word) + " 必须写在最前面");
        return badArguments((word.starts_with('-') ? "未知的选项 " : "未知的命令 ") + quoted(word));
    }
    CommandLine line;
    // No words at all, or only window-system options, gives Run.
    line.request = first.value_or(CommandLineRequest::Run);
    return line;
}

// The options of `check` and `export`: --name VALUE or --name=VALUE, each at most once.
CommandLine commandLineOf(CommandLineRequest command, std::string_view commandName, Words words)
{
    CommandLine line;
    line.request = command;
    const bool exporting = command == CommandLineRequest::Export;
    std::optional<std::string> sqlite;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Help ends parsing at once, and words after it are not checked.
        if (word == "--help" || word == "-h") {
            line.request = CommandLineRequest::PrintHelp;
            return line;
        }
        const std::size_t equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        // Points at the slot the option fills. --sqlite and --shop exist only for export, so check
        // refuses them as unknown; a bare word matches no name and is refused too.
        std::optional<std::string>* value = name == "--dir"                 ? &line.programFolder
                                            : name == "--mirror"            ? &line.mirrorFolder
                                            : exporting && name == "--sqlite" ? &sqlite
                                            : exporting && name == "--shop"   ? &line.shop
                                                                              : nullptr;
        if (value == nullptr)
            return badArguments(std::string(commandName) + " 不认识 " + quoted(word));
        // A repeated option is refused even when it repeats the same value.
        if (value->has_value())
            return badArguments("选项 " + quoted(name) + " 只能给一次");
        // With '=', the rest of the word is the value, even if it holds another '='. Otherwise the
        // next word is taken whatever it is, so "--dir --mirror" sets the folder to "--mirror".
        if (equals != std::string_view::npos)
            *value = std::string(word.substr(equals + 1));
        else if (++i < words.size())
            *value = std::string(words[i]);
        else
            return badArguments("选项 " + quoted(name) + " 后面缺少它的值");
        // An empty shop name is a choice; an empty folder or file name is a slip.
        if (value->value().empty() && name != "--shop")
            return badArguments("选项 " + quoted(name) + " 的值不能为空");
    }
    // --sqlite is the one required option, checked after all words so it may come anywhere.
    if (exporting && !sqlite)
        return badArguments("export 需要 --sqlite 文件名");
    // For check this stays empty.
    line.sqliteFile = sqlite.value_or(std::string());
    return line;
}

} // namespace

CommandLine parseCommandLine(Words arguments)
{
    // Only the very first word can name a command; the command's options follow it.
    if (!arguments.empty() && std::string_view(arguments[0]) == "check")
        return commandLineOf(CommandLineRequest::Check, "check", arguments.subspan(1));
    if (!arguments.empty() && std::string_view(arguments[0]) == "export")
        return commandLineOf(CommandLineRequest::Export, "export", arguments.subspan(1));
    return windowCommandLine(arguments);
}

std::string versionText(std::string_view version)
{
    // Ends with a newline so it can be printed as it is.
    return "qinghe-ledger (青禾账簿) " + std::string(version) + "\n";
}

std::string helpText(const DataFolders& folders)
{
    // Converts each file-name constant to std::string so it can be joined to the text with +.
    const auto name = [](std::string_view file) { return std::string(file); };
    // The folder paths come from the DataFolders passed in, so the help names those folders.
    return "用法：qinghe-ledger [--help | --version]\n"
           "      qinghe-ledger check [--dir 程序文件夹] [--mirror 镜像文件夹]\n"
           "      qinghe-ledger export --sqlite 文件 [--shop 店名] [--dir 程序文件夹] [--mirror 镜像文件夹]\n"
           "青禾账簿：小店的销售账簿。不带命令时打开窗口。\n"
           "\n"
           "  -h, --help   显示本说明后退出\n"
           "  --version    显示版本后退出\n"
           "\n"
           "  check        按启动时的规则检查数据文件、两个镜像和每日备份，每项一行；\n"
           "               不打开窗口，不加锁，不改动任何文件，程序运行时也可以用。\n"
           "               结束状态：0 一切正常，1 有需要注意的地方但程序能启动，2 程序会拒绝启动。\n"
           "  export       把账本导出为一个 SQLite 数据库文件（只有文件所有者能读）：\n"
           "               products 商品表、records 记录表，以及与窗口中七种报表相同的视图\n"
           "               report_year、report_month、report_day、report_product、\n"
           "               report_year_with_expenses、report_month_with_expenses、report_day_with_expenses。\n"
           "               --shop 给每条记录标上店名（默认是窗口标题），以便合并几家店的导出。\n"
           "               结束状态：0 已导出，1 没有导出（账本会被拒绝启动，或文件写不成）。\n"
           "  参数有错时显示原因和本说明，结束状态为 2。\n"
           "\n"
           "数据存放在两个文件夹：\n"
           "  程序文件夹 " + folders.program + "\n"
           "    " + name(kLedgerFileName) + " 账目，" + name(kSettingsFileName) + " 设置与密码，" +
           name(kCatalogueFileName) + " 商品目录，" + name(kViewStateFileName) + " 上次的画面\n"
           "  镜像文件夹 " + folders.mirror + "\n"
           "    " + name(kLedgerMirrorName) + " 与 " + name(kSettingsMirrorName) + "：" + name(kLedgerFileName) +
           " 与 " + name(kSettingsFileName) + " 的第二份\n"
           "备份前请先退出本程序，再复制这两个文件夹。\n";
}

} // namespace qinghe
