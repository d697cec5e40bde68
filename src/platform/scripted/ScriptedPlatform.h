#pragma once

#include "platform/Platform.h"
#include "platform/posix/PosixFiles.h"
#include "storage/CalendarDate.h"

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace qinghe {

// What a test script sets up for every run of the program it starts: the clock, answers queued
// for message and input boxes, writes that fail as on a full disk, the events queued for the next
// moment the program lets events run, and the transcript of everything shown.
class ScriptWorld {
public:
    explicit ScriptWorld(std::ostream& transcript) : transcript(transcript) {}

    struct Answer {
        std::string word; // yes, no, ok, cancel
        std::string text; // an input box's text
    };

    std::ostream& transcript;
    LocalDateTime clock{dayFromCivil(2025, 1, 1), 8 * 60};
    // Where a file to save lies when the script answers the question with a bare name.
    std::string saveFolder = ".";
    std::deque<Answer> answers;
    // Message texts shown and not yet matched by the script, oldest first.
    std::deque<std::string> unmatchedMessages;
    // Runs the events queued for the next yield, if any.
    std::function<void()> runQueuedEvents;
    // The path of every write tried, failed ones too, oldest first: copies, new files and new
    // names count under the path they write.
    std::vector<std::string> writesTried;
    // The steady clock moves on by this many milliseconds at each reading; 0 keeps it still.
    std::int64_t steadyStep = 0;
    std::int64_t steadyClock = 0;
    // The run that ended asked to be started again.
    bool restartAsked = false;

    // Files that can be read but not opened for writing, as a file without write permission;
    // a test running as root cannot make one with the file system alone.
    std::set<std::string> readOnly;

    // From now on the writes to `path` fail after `successes` more have succeeded.
    void failWritesAfter(const std::string& path, int successes) { writesLeft_[path] = successes; }
    void stopFailingWrites(const std::string& path) { writesLeft_.erase(path); }
    // Counts one write to `path`; false when it must fail.
    bool allowWrite(const std::string& path);

private:
    std::map<std::string, int> writesLeft_;
};

class ScriptedPlatform final : public Platform, public PosixFileSystem {
public:
    explicit ScriptedPlatform(ScriptWorld& world) : world_(world) {}

    FileAccess accessOf(const std::string& path) override;
    std::unique_ptr<DataFile> openFile(const std::string& path, OpenMode mode) override;
    std::unique_ptr<DataFile> openLocked(const std::string& path, OpenMode mode) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    bool createFile(const std::string& path, std::span<const std::byte> content) override;
    bool renameEntry(const std::string& from, const std::string& to) override;

    LocalDateTime now() override { return world_.clock; }
    // The steady clock stands still unless the script gives it a step, so paced work yields only
    // where it must.
    std::int64_t steadyMilliseconds() override { return world_.steadyClock += world_.steadyStep; }
    MessageAnswer showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                       const std::string& initial) override;
    // Answered like an input box; a relative path lies in the world's save folder.
    std::optional<std::string> askSavePath(const std::string& title, const std::string& suggestedName,
                                           const std::string& filter) override;
    void beep() override;
    void letEventsRun() override;
    void endProcess() override { ended_ = true; }
    // The run ends; the world notes that the program is to be started again.
    void restartProcess() override
    {
        ended_ = true;
        world_.restartAsked = true;
    }
    bool processEnded() const override { return ended_; }

private:
    std::unique_ptr<DataFile> guarded(std::unique_ptr<DataFile> file, const std::string& path);
    // The queued answer to an input box or save question, written to the transcript.
    std::optional<std::string> textAnswer();

    ScriptWorld& world_;
    bool ended_ = false;
};

} // namespace qinghe
