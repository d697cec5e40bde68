#include "platform/posix/PosixFiles.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qinghe {

namespace {

constexpr mode_t kOwnerOnlyFile = 0600;
constexpr mode_t kOwnerOnlyFolder = 0700;

class PosixDataFile final : public DataFile {
public:
    explicit PosixDataFile(int descriptor) : fd_(descriptor) {}
    ~PosixDataFile() override { ::close(fd_); }
    PosixDataFile(const PosixDataFile&) = delete;
    PosixDataFile& operator=(const PosixDataFile&) = delete;

    bool readAt(std::uint64_t offset, std::span<std::byte> out) override
    {
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t got = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return false;
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done < out.size())
            std::memset(out.data() + done, 0, out.size() - done);
        return true;
    }

    bool writeAt(std::uint64_t offset, std::span<const std::byte> bytes) override
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += static_cast<std::size_t>(put);
        }
        // A recorded sale must survive a power cut right after the operator saw it.
        return ::fdatasync(fd_) == 0;
    }

    std::uint64_t size() override
    {
        struct stat info {};
        return ::fstat(fd_, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    }

    bool truncate(std::uint64_t size) override
    {
        return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 && ::fdatasync(fd_) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::span<const std::byte> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Opens a regular file only: a named pipe would hang the open or the read, and a device such as
// /dev/zero would never end. The descriptor blocks again once the file is known to be a plain one.
int openRegularFile(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, kOwnerOnlyFile);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool readAll(const std::string& path, std::vector<std::byte>& bytes)
{
    const int fd = openRegularFile(path, O_RDONLY);
    if (fd < 0)
        return false;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ok = false;
        if (got <= 0)
            break;
        const auto* read = reinterpret_cast<const std::byte*>(buffer);
        bytes.insert(bytes.end(), read, read + got);
    }
    ::close(fd);
    return ok;
}

// A name made or changed in a folder lives in the folder's own data: until the folder is flushed
// too, a power cut can take the name away although the file's bytes are on the disk.
bool syncFolderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A file system that cannot flush a folder (EINVAL) keeps its names by other means.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

std::unique_ptr<DataFile> openPosixFile(const std::string& path, OpenMode mode, bool exclusiveLock)
{
    const int fd = openRegularFile(path, O_RDWR | (mode == OpenMode::CreateIfMissing ? O_CREAT : 0));
    if (fd < 0)
        return nullptr;
    // The books and the passwords are the owner's alone, whatever mode the file was given.
    ::fchmod(fd, kOwnerOnlyFile);
    if (exclusiveLock && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PosixDataFile>(fd);
}

} // namespace

std::unique_ptr<DataFile> PosixFileSystem::openFile(const std::string& path, OpenMode mode)
{
    return openPosixFile(path, mode, false);
}

std::unique_ptr<DataFile> PosixFileSystem::openLocked(const std::string& path, OpenMode mode)
{
    return openPosixFile(path, mode, true);
}

bool PosixFileSystem::fileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileAccess PosixFileSystem::accessOf(const std::string& path)
{
    struct stat info {};
    // A path through something that is not a folder (ENOTDIR) names nothing either.
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileAccess::Missing : FileAccess::Unreadable;
    if (!S_ISREG(info.st_mode))
        return FileAccess::Unreadable;
    // Trying is the only answer that holds for every user, the owner of the file and root alike.
    for (const auto& [flags, access] : {std::pair{O_RDWR, FileAccess::ReadWrite}, std::pair{O_RDONLY, FileAccess::ReadOnly}}) {
        const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return access;
        }
    }
    return FileAccess::Unreadable;
}

bool PosixFileSystem::copyFile(const std::string& from, const std::string& to)
{
    std::vector<std::byte> bytes;
    return readAll(from, bytes) && createFile(to, bytes);
}

bool PosixFileSystem::createFile(const std::string& path, std::span<const std::byte> content)
{
    // Written beside the target and renamed over it, so a broken write never passes for a file.
    // Whatever holds the temporary name is removed first and the file made anew, so a link left
    // there never leads the write into a file elsewhere.
    const std::string partial = path + ".partial";
    ::unlink(partial.c_str());
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnlyFile);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(partial.c_str(), path.c_str()) != 0) {
        ::unlink(partial.c_str());
        return false;
    }
    return syncFolderOf(path);
}

bool PosixFileSystem::makeFolder(const std::string& path)
{
    for (std::size_t at = 1; at <= path.size(); ++at) {
        if (at != path.size() && path[at] != '/')
            continue;
        const std::string prefix = path.substr(0, at);
        if (::mkdir(prefix.c_str(), kOwnerOnlyFolder) == 0) {
            if (!syncFolderOf(prefix))
                return false;
        } else if (errno != EEXIST) {
            return false;
        }
    }
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::vector<std::string>> PosixFileSystem::folderEntries(const std::string& path)
{
    DIR* folder = ::opendir(path.c_str());
    if (folder == nullptr)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(folder);
    return names;
}

bool PosixFileSystem::renameEntry(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 && syncFolderOf(to);
}

std::optional<std::vector<std::byte>> PosixFileSystem::readFile(const std::string& path)
{
    std::vector<std::byte> bytes;
    if (!readAll(path, bytes))
        return std::nullopt;
    return bytes;
}

bool PosixFileSystem::removeFolder(const std::string& path)
{
    // A link, or a file, where a folder was expected goes itself; what a link points to stays.
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
        return ::unlink(path.c_str()) == 0;
    const std::optional<std::vector<std::string>> names = folderEntries(path);
    if (!names)
        return false;
    for (const std::string& name : *names)
        if (::unlink((path + "/" + name).c_str()) != 0)
            return false;
    return ::rmdir(path.c_str()) == 0;
}

bool PosixFileSystem::keepToOwner(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    const mode_t wanted = S_ISDIR(info.st_mode) ? kOwnerOnlyFolder : kOwnerOnlyFile;
    return (info.st_mode & 07777) == wanted || ::chmod(path.c_str(), wanted) == 0;
}

} // namespace qinghe
