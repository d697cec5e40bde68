#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qinghe {

// An open file addressed by byte offset. Writes go straight to the file: nothing is buffered.
class DataFile {
public:
    virtual ~DataFile() = default;
    // Bytes past the end of the file read as zeros. False on a read error.
    virtual bool readAt(std::uint64_t offset, std::span<std::byte> out) = 0;
    // False when the bytes could not all be written (a full disk, an I/O error).
    virtual bool writeAt(std::uint64_t offset, std::span<const std::byte> bytes) = 0;
    virtual std::uint64_t size() = 0;
    // Cuts the file back to `size` bytes, as it was before a write that failed half-way.
    virtual bool truncate(std::uint64_t size) = 0;
};

enum class OpenMode {
    ExistingOnly,     // fail when the file is missing
    CreateIfMissing,  // create it empty, readable by the owner alone
};

// What the program may do with a file, for telling the operator why a data file cannot be used.
enum class FileAccess {
    Missing,
    ReadWrite,
    ReadOnly,    // it can be read but not written
    Unreadable,  // it cannot be read: no permission, or not a plain file
};

enum class MessageIcon { Stop, Question, Exclamation, Information, None };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The local date and minute. The interface includes nothing of the core: `day` counts whole days
// from 1899-12-30, as storage's DayNumber (the same std::int32_t) does.
struct LocalDateTime {
    std::int32_t day = 0;
    std::int16_t minute = 0;
};

// Files and folders, and the locks that keep a second copy of the program out.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool fileExists(const std::string& path) = 0;
    virtual FileAccess accessOf(const std::string& path) = 0;
    virtual std::unique_ptr<DataFile> openFile(const std::string& path, OpenMode mode) = 0;
    // Opens the file for reading and writing and takes an exclusive lock that lasts as long as
    // the returned handle. nullptr when the file cannot be opened or another holder has the lock.
    virtual std::unique_ptr<DataFile> openLocked(const std::string& path, OpenMode mode) = 0;
    // Opening, reading and copying accept regular files only: a pipe, a device or a folder in a
    // data file's place fails the call instead of hanging it or reading without end.
    // Copies a whole file; the copy appears complete or not at all.
    virtual bool copyFile(const std::string& from, const std::string& to) = 0;
    // Writes a whole new file, readable by the owner alone; it appears complete or not at all.
    virtual bool createFile(const std::string& path, std::span<const std::byte> content) = 0;
    virtual bool makeFolder(const std::string& path) = 0;
    // The names in a folder, without "." and ".."; nullopt when the folder cannot be read.
    virtual std::optional<std::vector<std::string>> folderEntries(const std::string& path) = 0;
    // Gives a file or a folder a new name on the same disk; the new name survives a power cut.
    virtual bool renameEntry(const std::string& from, const std::string& to) = 0;
    // Removes a folder and the files in it; a folder inside it is not removed, nor is the folder.
    // A link in the folder's place is removed itself, never what it points to.
    virtual bool removeFolder(const std::string& path) = 0;
    // Makes a file or folder readable and writable by its owner alone.
    virtual bool keepToOwner(const std::string& path) = 0;
    // The whole content of a plain file, opened for reading only, so that reading it needs no
    // write permission and takes no lock; nullopt when it cannot be read or is not a plain file.
    virtual std::optional<std::vector<std::byte>> readFile(const std::string& path) = 0;
};

// The one seam between the program and the outside world: files, locks, the clock, message and
// input boxes, the beep, and the window system's pending events. Tests use a scripted one.
class Platform : public virtual FileSystem {
public:
    virtual LocalDateTime now() = 0;
    // A clock that only moves forward, for pacing long work; not a time of day.
    virtual std::int64_t steadyMilliseconds() = 0;

    virtual MessageAnswer showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                                      MessageButtons buttons) = 0;
    // nullopt when the operator cancels.
    virtual std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                               const std::string& initial) = 0;
    // The standard question for a file to save: `suggestedName` is offered as the name, `filter`
    // names the file type as "CSV 文件 (*.csv)". The full path chosen; nullopt when the operator
    // cancels.
    virtual std::optional<std::string> askSavePath(const std::string& title, const std::string& suggestedName,
                                                   const std::string& filter) = 0;
    virtual void beep() = 0;

    // Lets queued window events run (clicks, typing, a close) before the caller goes on.
    virtual void letEventsRun() = 0;
    // Ends this run of the program. The real platform never returns; a scripted one marks the
    // run as ended and returns, so every caller returns at once after it.
    virtual void endProcess() = 0;
    // Ends this run as endProcess does and starts the program again in the same folders, as the
    // operator starting it anew would.
    virtual void restartProcess() = 0;
    // Ends a run whose start was refused. The process ends as by endProcess, but with a failure
    // status, so that whoever started it can tell the program did not run.
    virtual void refuseStart() { endProcess(); }
    virtual bool processEnded() const = 0;
};

} // namespace qinghe
