/*
 * Loads a mirrored file at start-up and settles any disagreement with its mirror. loadPrimary
 * reads the primary and loads it through CopyRules; damage leads to offering the mirror, and a
 * sound file whose mirror differs beyond one interrupted change leads to a choice between the
 * copies. Any branch that returns false has already ended the run, either with a message or with a
 * plain refused start. A replaced primary is kept under a dated, unused name beside it.
 */
#include "session/PrimaryLoad.h"

#include "session/Messages.h"
#include "storage/CalendarDate.h"
#include "storage/DailyBackup.h"
#include "storage/StartupTexts.h"
#include "storage/UnusedPath.h"

namespace qinghe {

namespace {

std::string fileNameOf(const std::string& path)
{
    // With no slash, npos plus one wraps to 0, so the whole path is returned.
    return path.substr(path.find_last_of('/') + 1);
}

bool askYesNo(Platform& platform, const std::string& question)
{
    return platform.showMessage(std::string(texts::kMessageTitle), question, MessageIcon::Question, MessageButtons::YesNo)
        == MessageAnswer::Yes;
}

bool offerMirrorForDamage(Session& session, MirroredFile file, const CopyRules& rules, const FileProblem& problem)
{
    // An empty finding skips the mirror, so the run ends with the problem's message.
    const std::optional<std::vector<std::byte>> mirror = problem.found.empty() ? std::nullopt : session.store.readMirror(file);
    if (!mirror || rules.loadMirror(*mirror)) {
        endWith(session.platform, problem.message);
        return false;
    }
    return offerMirrorInPlaceOf(session, file, problem.found);
}

// The file is sound and its mirror differs beyond one interrupted change: the operator chooses.
bool keepOneOfTwoCopies(Session& session, MirroredFile file, const CopyRules& rules, std::span<const std::byte> primary,
                        std::span<const std::byte> mirror)
{
    DataStore& store = session.store;
    Platform& platform = session.platform;
    const std::string_view name = store.primaryName(file);
    const std::string differ = texts::copiesDifferMessage(name, store.mirrorName(file), rules.difference(primary, mirror));
    // Loading the mirror to see whether it could stand in leaves its content in the session.
    const bool mirrorSound = !rules.loadMirror(mirror);
    if (askYesNo(platform, texts::keepFileQuestion(differ, name, backupFolderName(platform.now().day), mirrorSound))) {
        // Loading the primary again puts its content back in place of what the trial load of the
        // mirror left.
        rules.load(primary);
        return true;
    }
    const std::string copyPath = keptPrimaryPath(session, file, "replaced");
    // Without a sound mirror, or when the operator declines it, the start is refused with no
    // further message.
    if (!mirrorSound || !askYesNo(platform, texts::useMirrorQuestion(name, store.mirrorName(file), fileNameOf(copyPath)))) {
        platform.refuseStart();
        return false;
    }
    if (!store.restoreFromMirror(file, copyPath)) {
        endWith(platform, texts::restoreFailedMessage(name));
        return false;
    }
    return true;
}

} // namespace

bool offerMirrorInPlaceOf(Session& session, MirroredFile file, const std::string& found)
{
    DataStore& store = session.store;
    Platform& platform = session.platform;
    // The copy's name is chosen before asking, so the question can tell the operator where the
    // damaged file will be kept.
    const std::string copyPath = keptPrimaryPath(session, file, "damaged");
    if (!askYesNo(platform, texts::restoreQuestion(found, store.primaryName(file), store.mirrorName(file), fileNameOf(copyPath)))) {
        platform.refuseStart();
        return false;
    }
    if (!store.restoreFromMirror(file, copyPath)) {
        endWith(platform, texts::restoreFailedMessage(store.primaryName(file)));
        return false;
    }
    return true;
}

std::string keptPrimaryPath(Session& session, MirroredFile file, std::string_view why)
{
    // For example the primary's path, then ".damaged-", then the ISO date; unusedPath picks
    // another name when that one is taken.
    return unusedPath(session.platform,
                      session.store.primaryPath(file) + "." + std::string(why) + "-" + isoDateText(session.platform.now().day));
}

bool loadPrimary(Session& session, MirroredFile file, const CopyRules& rules)
{
    DataStore& store = session.store;
    const std::optional<std::vector<std::byte>> bytes = store.readPrimary(file);
    if (!bytes) {
        // An unread file is reported as damaged when it is too large, and otherwise as unreadable.
        endWith(session.platform, store.primaryTooLarge(file)
                                      ? texts::damagedMessage(texts::tooLargeFinding(store.primaryName(file)))
                                      : texts::cannotOpenMessage(store.primaryName(file), FileAccess::Unreadable));
        return false;
    }
    if (const std::optional<FileProblem> problem = rules.load(*bytes))
        return offerMirrorForDamage(session, file, rules, *problem);
    // A missing mirror is made from the file at the end of the start.
    const std::optional<bool> same = store.mirrorSameAs(file, *bytes);
    // An unknown comparison or an equal mirror loads as it is; a mirror that cannot be read is
    // treated the same way below.
    if (!same || *same)
        return true;
    const std::optional<std::vector<std::byte>> mirror = store.readMirror(file);
    if (!mirror)
        return true;
    // Copies one interrupted change apart load without a question; only a larger difference asks
    // the operator.
    return rules.oneChangeApart(*bytes, *mirror) || keepOneOfTwoCopies(session, file, rules, *bytes, *mirror);
}

} // namespace qinghe
