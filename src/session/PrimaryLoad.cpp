#include "session/PrimaryLoad.h"

#include "session/Messages.h"
#include "storage/CalendarDate.h"
#include "storage/StartupTexts.h"
#include "storage/UnusedPath.h"

namespace qinghe {

namespace {

// "shuju.dat.damaged-2026-12-12", with "-2", "-3", ... after it when that name is taken.
std::string damagedCopyPath(Session& session, MirroredFile file)
{
    return unusedPath(session.platform, session.store.primaryPath(file) + ".damaged-" + isoDateText(session.platform.now().day));
}

std::string fileNameOf(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

bool loadPrimary(Session& session, MirroredFile file, const FileLoader& load)
{
    DataStore& store = session.store;
    Platform& platform = session.platform;
    const std::string_view name = store.primaryName(file);
    const std::optional<std::vector<std::byte>> bytes = store.readPrimary(file);
    if (!bytes) {
        endWith(platform, texts::cannotOpenMessage(name, FileAccess::Unreadable));
        return false;
    }
    const std::optional<FileProblem> problem = load(*bytes);
    if (!problem)
        return true;
    const std::optional<std::vector<std::byte>> mirror = problem->found.empty() ? std::nullopt : store.readMirror(file);
    if (!mirror || load(*mirror)) {
        endWith(platform, problem->message);
        return false;
    }
    const std::string copyPath = damagedCopyPath(session, file);
    const MessageAnswer answer = platform.showMessage(std::string(texts::kMessageTitle),
                                                      texts::restoreQuestion(problem->found, name, fileNameOf(copyPath)),
                                                      MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
        platform.refuseStart();
        return false;
    }
    if (!store.restoreFromMirror(file, copyPath)) {
        endWith(platform, texts::restoreFailedMessage(name));
        return false;
    }
    return true;
}

} // namespace qinghe
