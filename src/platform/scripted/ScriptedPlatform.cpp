/*
 * Gives test scripts a platform that keeps the real POSIX files but lets a ScriptWorld refuse
 * writes, treat paths as read-only, answer message and input boxes from a queue, and record each
 * box, answer and beep in its transcript. Every file opened here is wrapped in GuardedFile, which
 * asks the world before each write. Copies, new files and renames ask under the path they write.
 * Each box takes its answer from the front of the world's queue, so a script must queue answers in
 * the order the program asks.
 */
#include "platform/scripted/ScriptedPlatform.h"

#include <algorithm>

namespace qinghe {

namespace {

// How many bytes a refused write that makes the file longer still leaves in the file.
constexpr std::size_t kBytesThatFit = 4;

// A file whose writes the script can make fail.
class GuardedFile final : public DataFile {
public:
    // Owns the wrapped file and holds the world by reference, so the world must outlive every file
    // opened through the platform.
    GuardedFile(std::unique_ptr<DataFile> file, std::string path, ScriptWorld& world)
        : file_(std::move(file)), path_(std::move(path)), world_(world) {}

    // Reads pass straight through; only writes are counted against the world.
    bool readAt(std::uint64_t offset, std::span<std::byte> out) override { return file_->readAt(offset, out); }
    bool writeAt(std::uint64_t offset, std::span<const std::byte> bytes) override
    {
        // The attempt is logged and counted before the file is touched, so a write the file itself
        // then fails still uses up one of the path's allowed writes.
        if (world_.allowWrite(path_))
            return file_->writeAt(offset, bytes);
        // A full disk still takes what fits in the file's last block: a write that makes the file
        // longer leaves its first bytes behind.
        const std::uint64_t length = file_->size();
        // Example: a refused 6-byte write at offset 8 into a 10-byte file puts 4 bytes at 8..11
        // and the file grows to 12. A write wholly inside the file, or one starting past its end,
        // changes nothing.
        if (offset + bytes.size() > length && offset <= length)
            file_->writeAt(offset, bytes.first(std::min<std::size_t>(bytes.size(), kBytesThatFit)));
        // A refused write reports failure even when part of it was written.
        return false;
    }
    std::uint64_t size() override { return file_->size(); }
    bool truncate(std::uint64_t size) override { return file_->truncate(size); }

private:
    std::unique_ptr<DataFile> file_;
    std::string path_;
    ScriptWorld& world_;
};

// The word the transcript writes for a box's icon; None leaves the switch and takes the same word
// as the end of the function.
const char* iconWord(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop: return "stop";
    case MessageIcon::Question: return "question";
    case MessageIcon::Exclamation: return "exclamation";
    case MessageIcon::Information: return "information";
    case MessageIcon::None: break;
    }
    return "none";
}

} // namespace

// With no limit set for the path, every write passes. After failWritesAfter(path, 2), the next two
// calls pass and every later one fails until stopFailingWrites removes the limit, because the
// count stops at zero.
bool ScriptWorld::allowWrite(const std::string& path)
{
    writesTried.push_back(path);
    const auto found = writesLeft_.find(path);
    if (found == writesLeft_.end())
        return true;
    if (found->second == 0)
        return false;
    --found->second;
    return true;
}

// A file that failed to open stays null, so the caller sees the same failure as from the POSIX
// layer.
std::unique_ptr<DataFile> ScriptedPlatform::guarded(std::unique_ptr<DataFile> file, const std::string& path)
{
    if (!file)
        return nullptr;
    return std::make_unique<GuardedFile>(std::move(file), path, world_);
}

FileAccess ScriptedPlatform::accessOf(const std::string& path)
{
    const FileAccess access = PosixFileSystem::accessOf(path);
    // Only a file the file system would let the program write is lowered to read-only; a listed
    // path that is missing or unreadable keeps the POSIX answer.
    return access == FileAccess::ReadWrite && world_.readOnly.contains(path) ? FileAccess::ReadOnly : access;
}

std::unique_ptr<DataFile> ScriptedPlatform::openFile(const std::string& path, OpenMode mode)
{
    if (world_.readOnly.contains(path))
        return nullptr;
    // The wrapper is added after a successful open, so every write through the returned file is
    // counted under this path.
    return guarded(PosixFileSystem::openFile(path, mode), path);
}

std::unique_ptr<DataFile> ScriptedPlatform::openLocked(const std::string& path, OpenMode mode)
{
    if (world_.readOnly.contains(path))
        return nullptr;
    // Works like openFile, but opens through the locked call.
    return guarded(PosixFileSystem::openLocked(path, mode), path);
}

bool ScriptedPlatform::copyFile(const std::string& from, const std::string& to)
{
    // The write is counted under the target before anything is copied; a refused copy never
    // touches the file system.
    return world_.allowWrite(to) && PosixFileSystem::copyFile(from, to);
}

bool ScriptedPlatform::createFile(const std::string& path, std::span<const std::byte> content)
{
    return world_.allowWrite(path) && PosixFileSystem::createFile(path, content);
}

bool ScriptedPlatform::renameEntry(const std::string& from, const std::string& to)
{
    // The rename is counted under the new name; any limit on the old name is left untouched.
    return world_.allowWrite(to) && PosixFileSystem::renameEntry(from, to);
}

MessageAnswer ScriptedPlatform::showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                                            MessageButtons buttons)
{
    const bool yesNo = buttons == MessageButtons::YesNo;
    world_.transcript << "message " << title << ' ' << iconWord(icon) << ' ' << (yesNo ? "yesno" : "ok") << ' ' << text << '\n';
    // Every text shown is kept in order until the script matches it.
    world_.unmatchedMessages.push_back(text);
    // With no answer queued, a yes/no box answers No and any other box answers Ok.
    MessageAnswer answer = yesNo ? MessageAnswer::No : MessageAnswer::Ok;
    if (!world_.answers.empty()) {
        const std::string word = world_.answers.front().word;
        world_.answers.pop_front();
        // A queued answer is always used up, even when it does not fit: a queued ok leaves a
        // yes/no box at No, and a queued yes leaves an Ok box at Ok.
        if (yesNo && (word == "yes" || word == "no"))
            answer = word == "yes" ? MessageAnswer::Yes : MessageAnswer::No;
    }
    world_.transcript << "answer " << (answer == MessageAnswer::Yes ? "yes" : answer == MessageAnswer::No ? "no" : "ok") << '\n';
    return answer;
}

// Only a queued ok gives text. Any other word, or an empty queue, counts as cancel, and the front
// entry is dropped either way.
std::optional<std::string> ScriptedPlatform::textAnswer()
{
    std::optional<std::string> result;
    if (!world_.answers.empty()) {
        if (world_.answers.front().word == "ok")
            result = world_.answers.front().text;
        world_.answers.pop_front();
    }
    world_.transcript << (result ? "answer ok " + *result : std::string("answer cancel")) << '\n';
    return result;
}

std::optional<std::string> ScriptedPlatform::askText(const std::string& title, const std::string& prompt,
                                                     const std::string& initial)
{
    world_.transcript << "input " << title << ' ' << prompt << ' ' << initial << '\n';
    return textAnswer();
}

std::optional<std::string> ScriptedPlatform::askSavePath(const std::string& title, const std::string& suggestedName,
                                                         const std::string&)
{
    world_.transcript << "save " << title << ' ' << suggestedName << '\n';
    std::optional<std::string> path = textAnswer();
    // Example: with saveFolder "." the answer report.csv becomes ./report.csv. An answer such as
    // /tmp/a.csv is kept, and an empty answer is returned unchanged.
    if (path && !path->empty() && !path->starts_with('/'))
        path = world_.saveFolder + "/" + *path;
    return path;
}

void ScriptedPlatform::beep()
{
    world_.transcript << "beep\n";
}

void ScriptedPlatform::letEventsRun()
{
    // With no events hook set, yielding does nothing.
    if (world_.runQueuedEvents)
        world_.runQueuedEvents();
}

} // namespace qinghe
