#pragma once

// A program folder and a mirror folder on the disk, filled by hand, for the commands that look at
// them from outside the windows.

#include "FileFixtures.h"
#include "ScriptedFixtures.h"

#include "session/Session.h"
#include "session/Startup.h"
#include "storage/InstalledFiles.h"
#include "storage/RecordCodecs.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe::fixtures {

// Every file and folder below `root`, with the bytes and mode of each file.
inline std::map<std::string, std::string> everythingBelow(const std::string& root)
{
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        if (!entry.is_regular_file()) {
            found[path] = "folder";
            continue;
        }
        const std::vector<std::byte> bytes = readWholeFile(path);
        found[path] = std::to_string(permissionBits(path)) + ":" + std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return found;
}

class DataFoldersOnDisk {
public:
    DataFolders folders() const { return {program.path(), mirror.path()}; }
    std::string file(std::string_view name) const { return program.path() + "/" + std::string(name); }
    std::string mirrorFile(std::string_view name) const { return mirror.path() + "/" + std::string(name); }
    std::map<std::string, std::string> everything() const
    {
        std::map<std::string, std::string> all = everythingBelow(program.path());
        all.merge(everythingBelow(mirror.path()));
        return all;
    }

    // The installed files, then `records` in slots 1, 2, ... and the count of the live ones.
    void install(const std::vector<LedgerRecord>& records)
    {
        std::vector<std::byte> ledger;
        std::int32_t live = 0;
        for (const LedgerRecord& record : records) {
            append(ledger, encodeLedgerRecord(record));
            live += record.date == static_cast<double>(kDeletionMarkDay) ? 0 : 1;
        }
        writeWholeFile(file(kLedgerFileName), ledger);
        std::vector<std::byte> settings = installedSettingsFile();
        const auto count = encodeLiveCount(live);
        std::copy(count.begin(), count.end(), settings.begin());
        writeWholeFile(file(kSettingsFileName), settings);
        writeWholeFile(file(kViewStateFileName), installedViewStateFile());
        writeCatalogue({{"苹果", 2.5F}});
    }

    // The products in slots 1, 2, ..., and the other slots of the catalogue empty.
    void writeCatalogue(const std::vector<CatalogueEntry>& products)
    {
        std::vector<std::byte> catalogue(kCatalogueRecordSize * kCatalogueSlots);
        for (std::size_t i = 0; i < products.size(); ++i) {
            const CatalogueRecordBytes bytes = *encodeCatalogueRecord(products[i]);
            std::copy(bytes.begin(), bytes.end(), catalogue.begin() + static_cast<std::ptrdiff_t>(i * kCatalogueRecordSize));
        }
        writeWholeFile(file(kCatalogueFileName), catalogue);
    }

    void writeAt(const std::string& path, std::size_t offset, std::span<const std::byte> bytes)
    {
        std::vector<std::byte> content = readWholeFile(path);
        if (content.size() < offset + bytes.size())
            content.resize(offset + bytes.size());
        std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(offset));
        writeWholeFile(path, content);
    }

    // An orderly start and nothing else, as on the first day: the mirrors made and the day's backup.
    void startOnce(LocalDateTime now)
    {
        Scripted run;
        run.world.clock = now;
        Session session(run.platform, folders());
        NoWindows screen;
        startUp(session, screen);
    }

    // What start-up shows goes nowhere.
    class NoWindows final : public StartupScreen {
        void showSettings() override {}
        void showCatalogue() override {}
        void showPageRanges() override {}
        void showReady(ReportKind) override {}
    };

    TempFolder program;
    TempFolder mirror;
};

inline LedgerRecord sale(int year, unsigned month, unsigned day, std::int16_t product = 1)
{
    return {product, 600, static_cast<double>(dayFromCivil(year, month, day))};
}

} // namespace qinghe::fixtures
