#pragma once

#include "platform/Platform.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qinghe {

// A platform on which the program's own start-up runs against the data folders as they are,
// without changing them: each file is read from the disk once, and every write, copy, new
// folder, new name and removal stays in memory. Nothing is locked, so it may run while the
// program itself holds the folders. Message boxes are noted instead of shown; a question is
// answered yes, as an operator who wants the program to start would answer it.
class DryRunPlatform final : public Platform {
public:
    struct NotedMessage {
        std::string text;
        bool question = false;
    };

    DryRunPlatform(FileSystem& disk, LocalDateTime now) : disk_(disk), now_(now) {}

    const std::vector<NotedMessage>& messages() const { return messages_; }
    // The start-up refused to go on: its last message says why.
    bool refused() const { return refused_; }
    // A file read from the disk no longer holds what was read, or one found missing is there
    // now: a write of the running program landed meanwhile.
    bool diskChangedSinceRead();
    // What the disk held at `path` when it was read first, or holds now when it was never read.
    std::optional<std::vector<std::byte>> diskContent(const std::string& path);

    bool fileExists(const std::string& path) override;
    FileAccess accessOf(const std::string& path) override;
    std::unique_ptr<DataFile> openFile(const std::string& path, OpenMode mode) override;
    std::unique_ptr<DataFile> openLocked(const std::string& path, OpenMode mode) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    bool createFile(const std::string& path, std::span<const std::byte> content) override;
    bool makeFolder(const std::string& path) override;
    std::optional<std::vector<std::string>> folderEntries(const std::string& path) override;
    bool renameEntry(const std::string& from, const std::string& to) override;
    bool removeFolder(const std::string& path) override;
    std::optional<std::vector<std::byte>> readFile(const std::string& path) override;
    // Modes stay as they are on the disk.
    bool keepToOwner(const std::string&) override { return true; }

    LocalDateTime now() override { return now_; }
    std::int64_t steadyMilliseconds() override { return 0; }
    MessageAnswer showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    std::optional<std::string> askSavePath(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void beep() override {}
    void letEventsRun() override {}
    void endProcess() override { ended_ = true; }
    // The dry run never gets as far as the product panel; were it asked, it would end there.
    void restartProcess() override { ended_ = true; }
    void refuseStart() override { ended_ = refused_ = true; }
    bool processEnded() const override { return ended_; }

private:
    using Content = std::shared_ptr<std::vector<std::byte>>;
    // What the run made of a path: a file with its bytes, a folder, or nothing any more.
    struct Staged {
        enum class Kind { File, Folder, Gone } kind;
        Content bytes;
    };

    Staged* staged(const std::string& path);
    // The file's bytes as the run sees them, read from the disk at the first look.
    Content content(const std::string& path);
    void stageFile(const std::string& path, std::vector<std::byte> bytes);
    void stageGone(const std::string& path);
    std::optional<std::vector<std::byte>> readDisk(const std::string& path);

    FileSystem& disk_;
    LocalDateTime now_;
    std::map<std::string, Staged> staged_;
    std::map<std::string, std::optional<std::vector<std::byte>>> readFromDisk_;
    std::vector<NotedMessage> messages_;
    bool ended_ = false;
    bool refused_ = false;
};

} // namespace qinghe
