/*
 * Byte and file helpers for the storage unit tests: building byte vectors, printing bytes as hex,
 * reading and writing whole files, reading permission bits, and a temporary folder that removes
 * itself. FilePlatform hands file opens to PosixFileSystem and wraps every opened file in a
 * WatchedFile that holds a reference back to the platform. Each write, through createFile or a
 * wrapped file, therefore lands in the same writeLog and is checked against the same failingWrites
 * set. A test fills failingWrites before the write it wants refused and reads writeLog afterwards.
 * Any path built from a TempFolder is only valid while that folder object lives.
 */
#pragma once

// Real files in a throw-away folder, and a platform over them whose writes can be made to fail.

#include "platform/Platform.h"
#include "platform/posix/PosixFiles.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace qinghe::fixtures {

// Each int is cast to std::byte, so only its low eight bits are kept: -1 and 0x1ff both become
// 0xff.
inline std::vector<std::byte> bytesOf(std::initializer_list<int> values)
{
    std::vector<std::byte> bytes;
    for (const int value : values)
        bytes.push_back(static_cast<std::byte>(value));
    return bytes;
}

// Copies the text's bytes as they are, without a terminating zero, so UTF-8 or GBK literals give
// exactly their encoded bytes.
inline std::vector<std::byte> bytesOf(std::string_view text)
{
    std::vector<std::byte> bytes;
    for (const char c : text)
        bytes.push_back(static_cast<std::byte>(c));
    return bytes;
}

// "c7 e0 ba cc": byte mismatches read best as hex.
inline std::string hex(std::span<const std::byte> bytes)
{
    // The high four bits give the first digit and the low four bits the second, so 0xc7 prints as
    // "c7". An empty span gives an empty string with no blank.
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::byte b : bytes) {
        if (!text.empty())
            text += ' ';
        text += kDigits[std::to_integer<unsigned>(b) >> 4];
        text += kDigits[std::to_integer<unsigned>(b) & 0xF];
    }
    return text;
}

// Appends bytes after what `to` already holds, leaving its earlier contents in place.
inline void append(std::vector<std::byte>& to, std::span<const std::byte> bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempFolder {
public:
    // mkdtemp replaces the trailing XXXXXX of the pattern in place, which is why the writable
    // buffer from data() is passed. Failure is thrown instead of leaving an empty path_.
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "qinghe-unit-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    // The error_code overload of remove_all keeps a failed cleanup from throwing out of the
    // destructor.
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is refused because two copies would both delete the same folder when destroyed.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A path that cannot be opened gives an empty vector, not an error. Tests that must tell a missing
// file from an empty one also check std::filesystem::exists.
inline std::vector<std::byte> readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

// Creates the file or truncates it first, so any earlier content is gone. Write errors are not
// reported.
inline void writeWholeFile(const std::string& path, std::span<const std::byte> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The mask keeps the permission bits together with the set-id and sticky bits, so a 0600 file
// reads as 0600. A failed stat gives 0, so a missing file also reads as 0.
inline unsigned permissionBits(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 07777) : 0U;
}

// Real POSIX files; every service that is not about files does nothing. Each write names its
// file in writeLog, in the order the writes were tried, and writes to a path in failingWrites
// fail without touching the file, as on a full disk.
class FilePlatform final : public Platform, public PosixFileSystem {
public:
    // One entry per write attempt, including refused ones, in attempt order.
    std::vector<std::string> writeLog;
    // Matched against the exact path string used to open or create the file, so a differently
    // spelled path to the same file is not refused.
    std::set<std::string> failingWrites;
    // Only the message text is kept. The title, icon and buttons are dropped.
    std::vector<std::string> messages;

    // Both open calls go through watched(), so writes through any opened file are logged and can
    // be refused.
    std::unique_ptr<DataFile> openFile(const std::string& path, OpenMode mode) override
    {
        return watched(PosixFileSystem::openFile(path, mode), path);
    }
    std::unique_ptr<DataFile> openLocked(const std::string& path, OpenMode mode) override
    {
        return watched(PosixFileSystem::openLocked(path, mode), path);
    }

    // The attempt is logged before the check. For a listed path, short-circuiting skips
    // PosixFileSystem::createFile, so no file is made.
    bool createFile(const std::string& path, std::span<const std::byte> content) override
    {
        writeLog.push_back(path);
        return failingWrites.count(path) == 0 && PosixFileSystem::createFile(path, content);
    }

    // Time is frozen: a default date and a steady clock that stays at zero.
    LocalDateTime now() override { return {}; }
    std::int64_t steadyMilliseconds() override { return 0; }
    // Every message is answered with Ok, so code waiting for a choice always takes the Ok path.
    MessageAnswer showMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons) override
    {
        messages.push_back(text);
        return MessageAnswer::Ok;
    }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void beep() override {}
    void letEventsRun() override {}
    // Only sets a flag that processEnded reports; the test process goes on.
    void endProcess() override { ended_ = true; }
    bool processEnded() const override { return ended_; }

private:
    // Holds a reference to its FilePlatform, so a WatchedFile must not outlive the platform that
    // opened it.
    class WatchedFile final : public DataFile {
    public:
        WatchedFile(std::unique_ptr<DataFile> file, std::string path, FilePlatform& owner)
            : file_(std::move(file)), path_(std::move(path)), owner_(owner)
        {
        }
        bool readAt(std::uint64_t offset, std::span<std::byte> out) override { return file_->readAt(offset, out); }
        // A refused write returns false before reaching the real file, so its bytes and size stay
        // as they were.
        bool writeAt(std::uint64_t offset, std::span<const std::byte> bytes) override
        {
            owner_.writeLog.push_back(path_);
            if (owner_.failingWrites.count(path_) != 0)
                return false;
            return file_->writeAt(offset, bytes);
        }
        std::uint64_t size() override { return file_->size(); }

    private:
        std::unique_ptr<DataFile> file_;
        std::string path_;
        FilePlatform& owner_;
    };

    // A failed open, which gives null, is passed on as null instead of being wrapped, so callers
    // still see the failure.
    std::unique_ptr<DataFile> watched(std::unique_ptr<DataFile> file, const std::string& path)
    {
        if (!file)
            return nullptr;
        return std::make_unique<WatchedFile>(std::move(file), path, *this);
    }

    bool ended_ = false;
};

} // namespace qinghe::fixtures
