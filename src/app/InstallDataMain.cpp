// Writes the installed data files into a run folder where they are missing.
#include "platform/posix/PosixFiles.h"
#include "storage/InstalledFiles.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RUN_FOLDER\n", argv[0]);
        return 2;
    }
    qinghe::PosixFileSystem files;
    if (!files.makeFolder(argv[1]) || !qinghe::installDataFiles(files, argv[1])) {
        std::fprintf(stderr, "cannot write the data files into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
