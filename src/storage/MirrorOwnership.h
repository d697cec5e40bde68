#pragma once

#include "platform/Platform.h"
#include "storage/DataFolders.h"

#include <string>

namespace qinghe {

// A mirror folder serves one program folder, named in the mark beside the mirrors: a second shop
// or a copy of the program must never level, restore from or write the first one's mirrors.
// The folder serving `program` is the first of `base`, `base`-2, `base`-3, ... whose mark names
// it, or else the first without a mark, which it adopts: a folder of an earlier version, which
// has none, goes on serving the program folder that starts with it first.
std::string mirrorFolderServing(FileSystem& files, const std::string& program, const std::string& base);

// Writes the mark naming the program folder, where it is missing.
void markMirrorFolder(FileSystem& files, const DataFolders& folders);

} // namespace qinghe
