/*
 * Picks the first name the file system reports as missing: the wanted path itself, then the wanted
 * path with -2, -3 and so on appended.
 */
#include "storage/UnusedPath.h"

namespace qinghe {

std::string unusedPath(FileSystem& files, const std::string& wanted)
{
    std::string path = wanted;
    for (int n = 2; files.accessOf(path) != FileAccess::Missing; ++n)
        path = wanted + "-" + std::to_string(n);
    return path;
}

} // namespace qinghe
