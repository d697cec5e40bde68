#pragma once

#include "platform/Platform.h"

namespace qinghe {

// The file half of the platform on Linux, shared by the real and the scripted platform.
class PosixFileSystem : public virtual FileSystem {
public:
    bool fileExists(const std::string& path) override;
    FileAccess accessOf(const std::string& path) override;
    std::unique_ptr<DataFile> openFile(const std::string& path, OpenMode mode) override;
    std::unique_ptr<DataFile> openLocked(const std::string& path, OpenMode mode) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    bool createFile(const std::string& path, std::span<const std::byte> content) override;
    // Creates the folder and its parents readable by the owner alone.
    bool makeFolder(const std::string& path) override;
    std::optional<std::vector<std::string>> folderEntries(const std::string& path) override;
    bool renameEntry(const std::string& from, const std::string& to) override;
    bool removeFolder(const std::string& path) override;
    bool keepToOwner(const std::string& path) override;
    std::optional<std::vector<std::byte>> readFile(const std::string& path) override;
};

} // namespace qinghe
