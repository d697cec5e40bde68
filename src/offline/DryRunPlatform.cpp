/*
 * Stages the program's file operations in memory on top of a real FileSystem, so a start-up can
 * run against live data folders without changing them. Lookups go first to staged_, which maps a
 * path to a staged file, folder or removal. Otherwise they fall back to readDisk, which keeps the
 * first disk result for each path, absent ones included, in readFromDisk_. Opening a file copies
 * its disk bytes into staged_, and every StagedFile handle shares that buffer, so a write through
 * one handle shows in later reads and handles. Message boxes are recorded in messages_, and each
 * question is answered Yes.
 */
#include "offline/DryRunPlatform.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace qinghe {

namespace {

// A file of the dry run: its bytes in memory, shared with the run's other handles on it.
class StagedFile final : public DataFile {
public:
    explicit StagedFile(std::shared_ptr<std::vector<std::byte>> bytes) : bytes_(std::move(bytes)) {}

    // The whole span is zeroed first, so bytes past the end read as zero and the call always
    // reports success. For example, with a 10-byte file, offset 8 and a 4-byte span, 2 bytes are
    // copied and the last 2 stay zero.
    bool readAt(std::uint64_t offset, std::span<std::byte> out) override
    {
        std::ranges::fill(out, std::byte{0});
        if (offset < bytes_->size()) {
            const std::size_t from = static_cast<std::size_t>(offset);
            std::memcpy(out.data(), bytes_->data() + from, std::min(out.size(), bytes_->size() - from));
        }
        return true;
    }

    // The buffer grows to offset plus length, and resize fills any gap with zero bytes. For
    // example, writing 2 bytes at offset 6 into a 4-byte file leaves 8 bytes, with bytes 4 and 5
    // zero.
    bool writeAt(std::uint64_t offset, std::span<const std::byte> bytes) override
    {
        const std::size_t end = static_cast<std::size_t>(offset) + bytes.size();
        if (bytes_->size() < end)
            bytes_->resize(end);
        std::ranges::copy(bytes, bytes_->begin() + static_cast<std::ptrdiff_t>(offset));
        return true;
    }

    std::uint64_t size() override { return bytes_->size(); }

    // Shrinking drops the tail; growing appends zero bytes.
    bool truncate(std::uint64_t size) override
    {
        bytes_->resize(static_cast<std::size_t>(size));
        return true;
    }

private:
    std::shared_ptr<std::vector<std::byte>> bytes_;
};

// Returns the text before the last slash, so "a/b/c" gives "a/b" and a path with no slash gives an
// empty string; folderEntries uses it to find direct children.
std::string parentOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

// The first answer for a path is kept even when it is nullopt, so the whole run sees one snapshot,
// and diskChangedSinceRead compares against that same snapshot.
std::optional<std::vector<std::byte>> DryRunPlatform::readDisk(const std::string& path)
{
    const auto known = readFromDisk_.find(path);
    if (known != readFromDisk_.end())
        return known->second;
    return readFromDisk_[path] = disk_.readFile(path);
}

// Each cached path is read again; a file that was missing and is now present counts as a change,
// because nullopt differs from any value.
bool DryRunPlatform::diskChangedSinceRead()
{
    return std::ranges::any_of(readFromDisk_, [this](const auto& entry) { return disk_.readFile(entry.first) != entry.second; });
}

std::optional<std::vector<std::byte>> DryRunPlatform::diskContent(const std::string& path)
{
    return readDisk(path);
}

DryRunPlatform::Staged* DryRunPlatform::staged(const std::string& path)
{
    const auto found = staged_.find(path);
    return found == staged_.end() ? nullptr : &found->second;
}

void DryRunPlatform::stageFile(const std::string& path, std::vector<std::byte> bytes)
{
    staged_[path] = {Staged::Kind::File, std::make_shared<std::vector<std::byte>>(std::move(bytes))};
}

// Staged entries under "path/" are dropped first, so a removed folder's staged children no longer
// appear in listings. The trailing slash keeps a sibling such as "a/bc" when "a/b" is removed.
void DryRunPlatform::stageGone(const std::string& path)
{
    const std::string inside = path + "/";
    std::erase_if(staged_, [&](const auto& entry) { return entry.first.starts_with(inside); });
    staged_[path] = {Staged::Kind::Gone, nullptr};
}

// A staged folder also reads as nullopt, not only a removed path.
std::optional<std::vector<std::byte>> DryRunPlatform::readFile(const std::string& path)
{
    if (const Staged* seen = staged(path))
        return seen->kind == Staged::Kind::File ? std::optional(*seen->bytes) : std::nullopt;
    return readDisk(path);
}

bool DryRunPlatform::fileExists(const std::string& path)
{
    if (const Staged* seen = staged(path))
        return seen->kind == Staged::Kind::File;
    return disk_.fileExists(path);
}

// A staged folder reports Unreadable, so openFile refuses it and createFile will not write over
// it.
FileAccess DryRunPlatform::accessOf(const std::string& path)
{
    if (const Staged* seen = staged(path)) {
        switch (seen->kind) {
        case Staged::Kind::File: return FileAccess::ReadWrite;
        case Staged::Kind::Folder: return FileAccess::Unreadable;
        case Staged::Kind::Gone: return FileAccess::Missing;
        }
    }
    return disk_.accessOf(path);
}

// A missing path opened with CreateIfMissing is staged as an empty file; any other state except
// ReadWrite gives nullptr, so a read-only disk file cannot be opened. On the first open, the disk
// bytes are copied into staging, and the handle shares the staged buffer.
std::unique_ptr<DataFile> DryRunPlatform::openFile(const std::string& path, OpenMode mode)
{
    const FileAccess access = accessOf(path);
    if (access == FileAccess::Missing && mode == OpenMode::CreateIfMissing)
        stageFile(path, {});
    else if (access != FileAccess::ReadWrite)
        return nullptr;
    if (!staged(path)) {
        std::optional<std::vector<std::byte>> bytes = readDisk(path);
        if (!bytes)
            return nullptr;
        stageFile(path, std::move(*bytes));
    }
    return std::make_unique<StagedFile>(staged(path)->bytes);
}

std::unique_ptr<DataFile> DryRunPlatform::openLocked(const std::string& path, OpenMode mode)
{
    // No lock: the program may hold the same files while it runs.
    return openFile(path, mode);
}

// Writing fails only on Unreadable or ReadOnly targets, which include staged folders; any other
// file, staged or on disk, is replaced.
bool DryRunPlatform::createFile(const std::string& path, std::span<const std::byte> content)
{
    const FileAccess access = accessOf(path);
    if (access == FileAccess::Unreadable || access == FileAccess::ReadOnly)
        return false;
    stageFile(path, std::vector<std::byte>(content.begin(), content.end()));
    return true;
}

bool DryRunPlatform::copyFile(const std::string& from, const std::string& to)
{
    const std::optional<std::vector<std::byte>> bytes = readFile(from);
    return bytes && createFile(to, *bytes);
}

// Fails only where a file stands, staged or on disk. An existing folder, or a path staged as gone,
// is simply staged as a folder.
bool DryRunPlatform::makeFolder(const std::string& path)
{
    if (const Staged* seen = staged(path); seen ? seen->kind == Staged::Kind::File : disk_.fileExists(path))
        return false;
    staged_[path] = {Staged::Kind::Folder, nullptr};
    return true;
}

// Combines the disk listing with staged direct children: a staged removal hides a disk name, and a
// staged file or folder adds one. For example, with x and y on disk, y staged as gone and z staged
// as a file, the result is x and z. A path staged as a file or as gone lists as nullopt.
std::optional<std::vector<std::string>> DryRunPlatform::folderEntries(const std::string& path)
{
    const Staged* seen = staged(path);
    if (seen && seen->kind != Staged::Kind::Folder)
        return std::nullopt;
    std::set<std::string> names;
    const std::optional<std::vector<std::string>> onDisk = disk_.folderEntries(path);
    if (onDisk)
        names.insert(onDisk->begin(), onDisk->end());
    bool stagedInside = false;
    for (const auto& [stagedPath, entry] : staged_) {
        if (parentOf(stagedPath) != path)
            continue;
        // Skips "path/" to keep only the child's own name.
        const std::string name = stagedPath.substr(path.size() + 1);
        if (entry.kind == Staged::Kind::Gone) {
            names.erase(name);
        } else {
            names.insert(name);
            stagedInside = true;
        }
    }
    // A folder that exists only through staged children still lists.
    if (!seen && !onDisk && !stagedInside)
        return std::nullopt;
    return std::vector<std::string>(names.begin(), names.end());
}

// A file moves by value. For a folder, only entries that readFile can read as files are carried
// under `to`; then the source and everything staged beneath it are marked gone.
bool DryRunPlatform::renameEntry(const std::string& from, const std::string& to)
{
    if (fileExists(from)) {
        std::optional<std::vector<std::byte>> bytes = readFile(from);
        if (!bytes)
            return false;
        stageGone(from);
        stageFile(to, std::move(*bytes));
        return true;
    }
    const std::optional<std::vector<std::string>> names = folderEntries(from);
    if (!names)
        return false;
    std::vector<std::pair<std::string, std::vector<std::byte>>> moved;
    for (const std::string& name : *names)
        if (std::optional<std::vector<std::byte>> bytes = readFile(from + "/" + name))
            moved.emplace_back(name, std::move(*bytes));
    stageGone(from);
    // Staged as a folder so that the target lists even when nothing was carried.
    staged_[to] = {Staged::Kind::Folder, nullptr};
    for (auto& [name, bytes] : moved)
        stageFile(to + "/" + name, std::move(bytes));
    return true;
}

// Succeeds for any folder that lists, empty or not; everything staged under it is marked gone
// along with it.
bool DryRunPlatform::removeFolder(const std::string& path)
{
    if (!folderEntries(path))
        return false;
    stageGone(path);
    return true;
}

// Title and icon are dropped; only the text and whether it asked a question are kept.
MessageAnswer DryRunPlatform::showMessage(const std::string&, const std::string& text, MessageIcon,
                                          MessageButtons buttons)
{
    const bool question = buttons == MessageButtons::YesNo;
    messages_.push_back({text, question});
    return question ? MessageAnswer::Yes : MessageAnswer::Ok;
}

} // namespace qinghe
