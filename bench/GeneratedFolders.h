/*
 * Builds a throwaway program folder under the system temp directory, holding a generated ledger,
 * its catalogue and settings, for benchmarks to start from or read. The installed data files are
 * laid down first, and the generated catalogue, ledger bytes, live count and admin password are
 * then written over them. The destructor removes the whole tree.
 */
#pragma once

#include "GeneratedLedger.h"

#include "platform/posix/PosixFiles.h"
#include "storage/DataFolders.h"
#include "storage/InstalledFiles.h"

#include <filesystem>
#include <string>

namespace qinghe::bench {

// A program folder holding a generated ledger of `records` slots and its catalogue.
class GeneratedFolders {
public:
    explicit GeneratedFolders(int records)
    {
        const std::filesystem::path base = std::filesystem::temp_directory_path() / ("qinghe-bench-" + std::to_string(records));
        // The base path depends only on `records`, so any tree left by an earlier run of that size
        // is cleared first.
        std::filesystem::remove_all(base);
        folders_ = {(base / "program").string(), (base / "mirror").string()};
        PosixFileSystem files;
        files.makeFolder(folders_.program);
        installDataFiles(files, folders_.program);
        const Catalogue catalogue = generatedCatalogue();
        const auto sp = files.openFile(folders_.programFile(kCatalogueFileName), OpenMode::CreateIfMissing);
        // Slots are numbered from 1 but written from offset 0: slot 3 lands at 2 *
        // kCatalogueRecordSize.
        for (int slot = 1; slot <= kCatalogueSlots; ++slot) {
            const Product& product = catalogue[static_cast<std::size_t>(slot)];
            sp->writeAt(static_cast<std::uint64_t>(slot - 1) * kCatalogueRecordSize, *encodeCatalogueRecord({product.name, product.price}));
        }
        files.openFile(folders_.programFile(kLedgerFileName), OpenMode::ExistingOnly)->writeAt(0, generatedLedgerFile(records));
        const auto settings = files.openFile(folders_.programFile(kSettingsFileName), OpenMode::ExistingOnly);
        // The count must agree with the generated file: for 999999 slots it is 990000.
        settings->writeAt(kLiveCountOffset, encodeLiveCount(liveRecordsIn(records)));
        settings->writeAt(settingsRecordOffset(kAdminPasswordRecord), *encodeSettingsText("abcd"));
        base_ = base;
    }
    ~GeneratedFolders() { std::filesystem::remove_all(base_); }
    const DataFolders& folders() const { return folders_; }

private:
    std::filesystem::path base_;
    DataFolders folders_;
};

} // namespace qinghe::bench
