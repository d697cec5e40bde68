#include "platform/real/RealPlatform.h"
#include "ui/LedgerApp.h"

#include <QApplication>

#include <cstdlib>
#include <string>

namespace {

// The mirror folder: $XDG_DATA_HOME/qinghe-ledger, by default ~/.local/share/qinghe-ledger.
std::string mirrorFolder()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '/')
        return std::string(dataHome) + "/qinghe-ledger";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/share/qinghe-ledger";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The run ends only through the program's own exits, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    qinghe::RealPlatform platform;
    const qinghe::DataFolders folders{QCoreApplication::applicationDirPath().toStdString(), mirrorFolder()};
    qinghe::LedgerApp app(platform, folders);
    app.start();
    return QApplication::exec();
}
