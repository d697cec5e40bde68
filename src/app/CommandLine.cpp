#include "app/CommandLine.h"

namespace qinghe {

CommandLineRequest commandLineRequest(std::span<char* const> arguments)
{
    for (const std::string_view word : arguments) {
        if (word == "--version")
            return CommandLineRequest::PrintVersion;
        if (word == "--help" || word == "-h")
            return CommandLineRequest::PrintHelp;
    }
    return CommandLineRequest::Run;
}

std::string versionText(std::string_view version)
{
    return "qinghe-ledger (青禾账簿) " + std::string(version) + "\n";
}

std::string helpText(const DataFolders& folders)
{
    const auto name = [](std::string_view file) { return std::string(file); };
    return "用法：qinghe-ledger [--help | --version]\n"
           "青禾账簿：小店的销售账簿。\n"
           "\n"
           "  -h, --help   显示本说明后退出\n"
           "  --version    显示版本后退出\n"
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
