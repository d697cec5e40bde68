#include "app/CommandLine.h"
#include "app/DataFolderLocation.h"
#include "app/OfflineCommands.h"
#include "platform/posix/PosixClock.h"
#include "platform/posix/PosixFiles.h"
#include "platform/real/RealPlatform.h"
#include "ui/LedgerApp.h"
#include "ui/QtInChinese.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <iostream>
#include <optional>
#include <span>
#include <sys/stat.h>

namespace {

// The name of the menu entry and of the icon the desktop knows the program by.
constexpr auto kDesktopName = "qinghe-ledger";

} // namespace

int main(int argc, char** argv)
{
    const std::optional<qinghe::DataFolders> folders = qinghe::dataFoldersOfThisProgram();
    if (!folders) {
        std::fputs("qinghe-ledger: the system does not say which folder the program is in\n", stderr);
        return 1;
    }
    // Answered before the window system is reached: no display is needed, and the commands
    // outside the windows change no data file.
    const std::span<char* const> words(argv, static_cast<std::size_t>(argc));
    const qinghe::CommandLine line = qinghe::parseCommandLine(words.subspan(words.empty() ? 0 : 1));
    qinghe::PosixFileSystem disk;
    switch (line.request) {
    case qinghe::CommandLineRequest::PrintVersion:
        std::fputs(qinghe::versionText(QINGHE_VERSION).c_str(), stdout);
        return 0;
    case qinghe::CommandLineRequest::PrintHelp:
        std::fputs(qinghe::helpText(*folders).c_str(), stdout);
        return 0;
    case qinghe::CommandLineRequest::BadArguments:
        std::fputs(("qinghe-ledger：" + line.problem + "。\n\n" + qinghe::helpText(*folders)).c_str(), stderr);
        return 2;
    case qinghe::CommandLineRequest::Check:
        return qinghe::runCheckCommand(line, *folders, disk, qinghe::localNow(), std::cout, std::cerr);
    case qinghe::CommandLineRequest::Export:
        return qinghe::runExportCommand(line, *folders, disk, qinghe::localNow(), std::cout, std::cerr);
    case qinghe::CommandLineRequest::Run:
        break;
    }

    // Whatever the program or Qt writes (the data files, an export, a printed PDF) is the owner's
    // alone from the moment it is made.
    ::umask(077);
    qinghe::QtInChinese::chooseLocale();
    QApplication application(argc, argv);
    // Qt's own buttons and dialogs (是/否, 确定, the save and print dialogs) speak Chinese too.
    const qinghe::QtInChinese qtInChinese;
    // The run ends only through the program's own exits, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopName));
    QApplication::setWindowIcon(QIcon::fromTheme(QLatin1String(kDesktopName)));
    qinghe::RealPlatform platform;
    qinghe::LedgerApp app(platform, *folders);
    app.start();
    return QApplication::exec();
}
