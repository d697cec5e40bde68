/*
 * Writes and reads barcode records: a code becomes a 2-byte length followed by its bytes, and
 * decoding rejects a length over 32 or any byte outside printable ASCII. BarcodeFiles reads the
 * primary file at start-up, first copying it from the mirror when it is missing. makeMissingFiles
 * later creates the primary if it is still absent and opens the mirror. Each write goes to the
 * primary first and the mirror second. Once open fails to read, unusable_ is set and
 * makeMissingFiles returns at once.
 */
#include "storage/BarcodeFile.h"

#include "storage/LittleEndian.h"

#include <algorithm>

namespace qinghe {

namespace {

bool isPrintableAscii(std::byte b)
{
    return b >= std::byte{0x20} && b <= std::byte{0x7E};
}

} // namespace

std::optional<BarcodeRecordBytes> encodeBarcodeRecord(std::string_view code)
{
    // A 32-character code still fits; 33 gives nullopt. The bytes after the text stay zero from
    // value-initialisation.
    if (code.size() > kBarcodeTextLimit)
        return std::nullopt;
    BarcodeRecordBytes bytes{};
    writeLittleEndian<std::uint16_t>(bytes, 0, static_cast<std::uint16_t>(code.size()));
    // Each char is copied as a raw byte after the length, so a 5-character code fills bytes 2 to
    // 6.
    std::ranges::transform(code, bytes.begin() + 2, [](char c) { return static_cast<std::byte>(c); });
    return bytes;
}

std::optional<std::string> decodeBarcodeRecord(std::span<const std::byte, kBarcodeRecordSize> bytes)
{
    // A record that was never written has length 0 and decodes as a code with no characters.
    const std::size_t length = readLittleEndian<std::uint16_t>(bytes, 0);
    if (length > kBarcodeTextLimit)
        return std::nullopt;
    const std::span<const std::byte> text = std::span<const std::byte>(bytes).subspan(2, length);
    if (!std::ranges::all_of(text, isPrintableAscii))
        return std::nullopt;
    std::string code(length, '\0');
    std::ranges::transform(text, code.begin(), [](std::byte b) { return static_cast<char>(b); });
    return code;
}

BarcodeFiles::BarcodeFiles(Platform& platform, const DataFolders& folders)
    : platform_(platform), folders_(folders)
{
}

std::optional<std::vector<std::byte>> BarcodeFiles::open()
{
    // Only a missing primary triggers a restore; a primary that exists but cannot be read fails
    // below. When the mirror is absent too, primary_ stays null and makeMissingFiles creates the
    // file later.
    if (platform_.accessOf(primaryPath()) == FileAccess::Missing) {
        if (!platform_.fileExists(mirrorPath()))
            return std::vector<std::byte>();
        platform_.copyFile(mirrorPath(), primaryPath());
    }
    primary_ = platform_.openFile(primaryPath(), OpenMode::ExistingOnly);
    // The buffer is sized to the whole file so that one readAt fills it.
    std::vector<std::byte> bytes(primary_ ? static_cast<std::size_t>(primary_->size()) : 0);
    // The reset leaves primary_ null, so write reports PrimaryFailed; unusable_ makes
    // makeMissingFiles do nothing.
    if (!primary_ || !primary_->readAt(0, bytes)) {
        primary_.reset();
        unusable_ = true;
        return std::nullopt;
    }
    return bytes;
}

void BarcodeFiles::makeMissingFiles()
{
    if (unusable_)
        return;
    if (!primary_)
        primary_ = platform_.openFile(primaryPath(), OpenMode::CreateIfMissing);
    // If the mirror is already open there is nothing left to do, so calling this again costs
    // little.
    if (!primary_ || mirror_)
        return;
    // An existing mirror is opened as it is; otherwise it is copied from the primary first.
    if (platform_.makeFolder(folders_.mirror) && (platform_.fileExists(mirrorPath()) || platform_.copyFile(primaryPath(), mirrorPath())))
        mirror_ = platform_.openLocked(mirrorPath(), OpenMode::ExistingOnly);
}

std::string BarcodeFiles::unusableMessage() const
{
    return "条码文件 " + std::string(kBarcodeFileName)
        + " 无法读写（文件是只读的、没有权限，或它不是一个普通文件），本次运行不能扫码登记，也不能修改条码；其它功能照常。"
          "请检查该文件的权限后重新启动本程序。";
}

WriteResult BarcodeFiles::write(int slot, std::string_view code)
{
    // The product panel can be opened while start-up still indexes a large ledger.
    makeMissingFiles();
    const std::optional<BarcodeRecordBytes> bytes = encodeBarcodeRecord(code);
    // A code too long to encode also returns PrimaryFailed, before anything is written.
    if (!primary_ || !bytes || !writeOrPutBack(*primary_, barcodeRecordOffset(slot), *bytes))
        return WriteResult::PrimaryFailed;
    // Without an open mirror the primary already holds the new code, but the result is
    // MirrorFailed.
    if (!mirror_ || !writeOrPutBack(*mirror_, barcodeRecordOffset(slot), *bytes))
        return WriteResult::MirrorFailed;
    return WriteResult::Written;
}

} // namespace qinghe
