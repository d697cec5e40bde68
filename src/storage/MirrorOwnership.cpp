#include "storage/MirrorOwnership.h"

#include <array>
#include <optional>
#include <span>

namespace qinghe {

namespace {

// Longer than any path a folder can have; a mark beyond it names no program folder.
constexpr std::size_t kLongestMark = 4096;

std::string markText(const std::string& program)
{
    return program + "\n";
}

// nullopt: the folder has no mark. A mark that cannot be read counts as another folder's.
std::optional<std::string> markIn(FileSystem& files, const std::string& mirror)
{
    const std::string path = mirror + "/" + std::string(kMirrorOwnerMarkName);
    if (files.accessOf(path) == FileAccess::Missing)
        return std::nullopt;
    const std::unique_ptr<DataFile> file = files.openFile(path, OpenMode::ExistingOnly);
    if (!file || file->size() > kLongestMark)
        return std::string();
    std::string text(static_cast<std::size_t>(file->size()), '\0');
    if (!file->readAt(0, std::as_writable_bytes(std::span(text))))
        return std::string();
    return text;
}

} // namespace

std::string mirrorFolderServing(FileSystem& files, const std::string& program, const std::string& base)
{
    // A folder above them that cannot be read makes every mark unreadable; the search ends, and
    // the first folder is used, where the mirrors will fail as the folder does.
    constexpr int kMostMirrorFolders = 1000;
    for (int n = 1; n <= kMostMirrorFolders; ++n) {
        const std::string folder = n == 1 ? base : base + "-" + std::to_string(n);
        const std::optional<std::string> mark = markIn(files, folder);
        if (!mark || *mark == markText(program))
            return folder;
    }
    return base;
}

void markMirrorFolder(FileSystem& files, const DataFolders& folders)
{
    const std::string path = folders.mirrorFile(kMirrorOwnerMarkName);
    if (files.accessOf(path) != FileAccess::Missing)
        return;
    const std::string text = markText(folders.program);
    files.createFile(path, std::as_bytes(std::span(text)));
}

} // namespace qinghe
