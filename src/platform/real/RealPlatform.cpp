/*
 * Implements the window-facing half of the platform with Qt dialogs and message boxes, a steady
 * clock, and process exit and restart through the C library and execv. The date and time come from
 * localNow. The save dialog remembers the folder last chosen in saveFolder_ across calls.
 */
#include "platform/real/RealPlatform.h"

#include "platform/posix/PosixClock.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace qinghe {

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    // MessageIcon::None, and any value outside the switch, shows no icon.
    return QMessageBox::NoIcon;
}

} // namespace

LocalDateTime RealPlatform::now()
{
    return localNow();
}

std::int64_t RealPlatform::steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

MessageAnswer RealPlatform::showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                                        MessageButtons buttons)
{
    QMessageBox box(toQtIcon(icon), QString::fromStdString(title), QString::fromStdString(text));
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // No is the default, so pressing Enter on a question never answers yes by accident.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

std::optional<std::string> RealPlatform::askText(const std::string& title, const std::string& prompt,
                                                 const std::string& initial)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(nullptr, QString::fromStdString(title), QString::fromStdString(prompt),
                                               QLineEdit::Normal, QString::fromStdString(initial), &accepted);
    if (!accepted)
        return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> RealPlatform::askSavePath(const std::string& title, const std::string& suggestedName,
                                                     const std::string& filter)
{
    // The first dialog opens in the documents folder, or in the home folder when that does not
    // exist; later ones open where the last file was saved.
    if (saveFolder_.empty()) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        saveFolder_ = (QDir(documents).exists() ? documents : QDir::homePath()).toStdString();
    }
    const QString suggested = QString::fromStdString(suggestedName);
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(title),
                       QDir(QString::fromStdString(saveFolder_)).filePath(suggested), QString::fromStdString(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix of the suggested name, such as csv, is added when the operator types a name
    // without one.
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    saveFolder_ = QFileInfo(chosen).absolutePath().toStdString();
    return chosen.toStdString();
}

void RealPlatform::beep()
{
    QApplication::beep();
}

void RealPlatform::letEventsRun()
{
    QCoreApplication::processEvents();
}

void RealPlatform::endProcess()
{
    // Every change is already in its file; nothing else is written at exit.
    std::fflush(nullptr);
    // _Exit skips atexit handlers and static destructors, which is why the stdio buffers are
    // flushed by hand just before.
    std::_Exit(EXIT_SUCCESS);
}

void RealPlatform::restartProcess()
{
    std::fflush(nullptr);
    // The new run replaces this process; every data file and lock is opened close-on-exec, so
    // the new run finds them free, as after an exit.
    const QStringList arguments = QCoreApplication::arguments();
    // The byte arrays are kept in their own vector because argv points into their data, which must
    // live until execv.
    std::vector<QByteArray> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // execv needs the program's own path, since it does not search PATH.
    const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    ::execv(program.constData(), argv.data());
    // The program could not be started again: this run still ends, as the operator was told.
    std::_Exit(EXIT_SUCCESS);
}

void RealPlatform::refuseStart()
{
    std::fflush(nullptr);
    // Ends as endProcess does, but with EXIT_FAILURE as the status.
    std::_Exit(EXIT_FAILURE);
}

} // namespace qinghe
