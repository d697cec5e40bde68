#pragma once

#include "platform/Platform.h"
#include "storage/DataFolders.h"
#include "storage/DataStore.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

inline constexpr std::string_view kBarcodeFileName = "tm.dat";
inline constexpr std::string_view kBarcodeMirrorName = "tm4w7q.xis";

// tm.dat: one record per catalogue slot, record k for slot k, so that a changed code rewrites its
// own record only. A record is a counted text: the code's length in 2 bytes, then its ASCII bytes;
// the rest of the record stays zero. A record never written, or beyond the end of the file, is
// no code.
inline constexpr std::size_t kBarcodeRecordSize = 34;
inline constexpr std::size_t kBarcodeTextLimit = kBarcodeRecordSize - 2;

using BarcodeRecordBytes = std::array<std::byte, kBarcodeRecordSize>;
constexpr std::size_t barcodeRecordOffset(int slot) { return static_cast<std::size_t>(slot - 1) * kBarcodeRecordSize; }
// nullopt: longer than the record holds.
std::optional<BarcodeRecordBytes> encodeBarcodeRecord(std::string_view code);
// nullopt: a length beyond the record, or a byte that is not printable ASCII.
std::optional<std::string> decodeBarcodeRecord(std::span<const std::byte, kBarcodeRecordSize> bytes);

// The barcode file and its mirror, held open from start-up to the end of the run. Unlike the
// ledger and the settings, a barcode file that cannot be used never stops the program: the run
// goes on without scanning.
class BarcodeFiles {
public:
    // `folders` stays the run's own: start-up may move the mirror folder to the one that serves
    // this program folder before the barcode file is opened.
    BarcodeFiles(Platform& platform, const DataFolders& folders);

    // Start-up, before the catalogue shows: a missing file is restored from its mirror, then read
    // whole. A file missing with its mirror (a shop that never entered a code) reads as empty and
    // is made at the end of start-up, so that a start refused later leaves no new file behind.
    // nullopt when the file exists but cannot be opened or read: the message telling the operator
    // is `unusableMessage`, and no code is written in this run.
    std::optional<std::vector<std::byte>> open();
    std::string unusableMessage() const;
    bool isUsable() const { return !unusable_; }
    // The end of start-up, beside the other mirrors: a missing file is made empty, a missing
    // mirror is copied from the file, and both stay open. A mirror that cannot be made leaves every
    // later write reported as reaching the file alone.
    void makeMissingFiles();

    // The code of one slot into the file, then into the mirror.
    WriteResult write(int slot, std::string_view code);

private:
    std::string primaryPath() const { return folders_.programFile(kBarcodeFileName); }
    std::string mirrorPath() const { return folders_.mirrorFile(kBarcodeMirrorName); }

    Platform& platform_;
    const DataFolders& folders_;
    std::unique_ptr<DataFile> primary_;
    std::unique_ptr<DataFile> mirror_;
    bool unusable_ = false;
};

} // namespace qinghe
