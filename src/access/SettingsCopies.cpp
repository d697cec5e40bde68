/*
 * Compares the settings file with its mirror byte by byte: at startup it decides whether a
 * difference can be explained, and it describes the difference to the operator.
 * settingsCopiesOneChangeApart requires three things. All bytes outside the live count, the
 * permission flags and the three text records must match. Each flag must hold 0 or 1. At most one
 * text may differ, and only the window title. settingsCopiesDifferInCountAlone is a narrower test,
 * and settingsCopiesDifference names each differing area and summarizes both copies through
 * copyHolds without revealing any password.
 */
#include "access/SettingsCopies.h"

#include "storage/DataFolders.h"
#include "storage/LittleEndian.h"
#include "storage/RecordCodecs.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qinghe {

namespace {

// The length through the window title record, the last one read; every text access below is
// checked against it first.
constexpr std::size_t kWholeSettingsSize = kSettingsRecordSize * kWindowTitleRecord;
// The two 32-bit flags, allow-record then allow-delete, end here; the range from the allow-record
// offset to this point is treated as the flags block.
constexpr std::size_t kFlagsEnd = kAllowDeleteFlagOffset + 4;
constexpr std::array kTextRecords{kAdminPasswordRecord, kAccessPasswordRecord, kWindowTitleRecord};

std::optional<std::string> textOf(std::span<const std::byte> file, int record)
{
    // A short file, a failed decode and a control character all give nullopt. copyHolds shows this
    // as "无法读取", and textsOneChangeApart never accepts it as a title change.
    if (file.size() < kWholeSettingsSize)
        return std::nullopt;
    std::optional<std::string> text = decodeSettingsText(file.subspan(settingsRecordOffset(record)).first<kSettingsRecordSize>());
    // A control character is never typed; it is the mark of bytes that were changed by damage.
    if (text && std::ranges::any_of(*text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return std::nullopt;
    return text;
}

bool sameBytes(std::span<const std::byte> a, std::span<const std::byte> b, std::size_t from, std::size_t to)
{
    return std::ranges::equal(a.subspan(from, to - from), b.subspan(from, to - from));
}

// Bytes after a counted text are never read, so only the texts themselves are compared.
bool sameText(std::span<const std::byte> a, std::span<const std::byte> b, int record)
{
    const std::size_t offset = settingsRecordOffset(record);
    const std::optional<std::string> inA = decodeSettingsText(a.subspan(offset).first<kSettingsRecordSize>());
    const std::optional<std::string> inB = decodeSettingsText(b.subspan(offset).first<kSettingsRecordSize>());
    // If either decode fails, the whole fixed-size record is compared byte for byte instead, so
    // two identically unreadable records still count as the same.
    return inA && inB ? *inA == *inB : sameBytes(a, b, offset, offset + kSettingsRecordSize);
}

bool soundFlag(std::span<const std::byte> file, std::size_t offset)
{
    const auto flag = readLittleEndian<std::int32_t>(file, offset);
    // Any other value in either copy rules out the one-change explanation, even when both copies
    // agree on it.
    return flag == 0 || flag == 1;
}

// A password that differs is always asked about: a change cut short between the two writes looks
// the same as a damaged byte, and a damaged password, levelled, would lock the shop out.
bool textsOneChangeApart(int record, const std::optional<std::string>& inFile, const std::optional<std::string>& inMirror)
{
    // Only a title readable in both copies may differ; a differing password, or a title unreadable
    // on either side, is never explained.
    return record == kWindowTitleRecord && inFile && inMirror;
}

std::string recordName(int record)
{
    switch (record) {
    case kAdminPasswordRecord: return "管理密码";
    case kAccessPasswordRecord: return "访问密码";
    default: return "窗口标题";
    }
}

std::string copyHolds(std::span<const std::byte> file)
{
    if (file.size() < kWholeSettingsSize)
        return "不完整，只有" + std::to_string(file.size()) + "字节";
    std::string holds;
    for (const int record : kTextRecords) {
        const std::optional<std::string> text = textOf(file, record);
        // The title is shown in full between quotes; passwords only as empty, not set or set.
        std::string state = !text ? "无法读取" : record == kWindowTitleRecord ? "“" + *text + "”"
                                          : text->empty()               ? "为空"
                                          : *text == kPasswordNotSet    ? "未设定"
                                                                        : "已设定";
        holds += (holds.empty() ? "" : "，") + recordName(record) + state;
    }
    // The count is read only after the size check above has passed. Example:
    // "管理密码已设定，访问密码未设定，窗口标题“…”，记录条数12".
    return holds + "，记录条数" + std::to_string(readLittleEndian<std::int32_t>(file, kLiveCountOffset));
}

} // namespace

bool settingsCopiesOneChangeApart(std::span<const std::byte> settingsFile, std::span<const std::byte> mirror)
{
    // Copies of different length, or too short to hold the title record, are never explained.
    if (settingsFile.size() != mirror.size() || settingsFile.size() < kWholeSettingsSize)
        return false;
    // Every byte but the count, the flags and the three texts is never written while the program runs.
    if (!sameBytes(settingsFile, mirror, kLiveCountOffset + 4, kAllowRecordFlagOffset)
        || !sameBytes(settingsFile, mirror, kFlagsEnd, settingsRecordOffset(kAdminPasswordRecord))
        || !sameBytes(settingsFile, mirror, kWholeSettingsSize, settingsFile.size()))
        return false;
    for (const std::size_t flag : {kAllowRecordFlagOffset, kAllowDeleteFlagOffset})
        if (!soundFlag(settingsFile, flag) || !soundFlag(mirror, flag))
            return false;
    // Example: copies differing in both permission flags and in the title pass, because the flags
    // are only checked to be 0 or 1. A differing access password fails at once.
    int changedTexts = 0;
    for (const int record : kTextRecords) {
        if (sameText(settingsFile, mirror, record))
            continue;
        if (++changedTexts > 1 || !textsOneChangeApart(record, textOf(settingsFile, record), textOf(mirror, record)))
            return false;
    }
    return true;
}

bool settingsCopiesDifferInCountAlone(std::span<const std::byte> settingsFile, std::span<const std::byte> mirror)
{
    // Only the header must be present. Every byte from just after the count to the end must match,
    // text records included, and identical copies also pass.
    constexpr std::size_t kAfterCount = kLiveCountOffset + 4;
    return settingsFile.size() == mirror.size() && settingsFile.size() >= kSettingsHeaderSize
        && sameBytes(settingsFile, mirror, kAfterCount, settingsFile.size());
}

std::string settingsCopiesDifference(std::span<const std::byte> settingsFile, std::span<const std::byte> mirror)
{
    std::string differing;
    const auto note = [&](const std::string& what) { differing += (differing.empty() ? "" : "、") + what; };
    if (settingsFile.size() != mirror.size())
        note("文件长度");
    // Ranges are cut at the end of the shorter copy, and a range wholly beyond it does not count
    // as differing; the length note already covers that.
    const std::size_t common = std::min(settingsFile.size(), mirror.size());
    const auto differs = [&](std::size_t from, std::size_t to) {
        return std::min(to, common) > from && !sameBytes(settingsFile, mirror, from, std::min(to, common));
    };
    if (differs(kLiveCountOffset, kLiveCountOffset + 4))
        note("记录条数");
    if (differs(kAllowRecordFlagOffset, kFlagsEnd))
        note("权限设置");
    // In whole copies, texts are compared by decoded value; in short ones, raw bytes are compared
    // within what both copies hold.
    for (const int record : kTextRecords)
        if (common >= kWholeSettingsSize ? !sameText(settingsFile, mirror, record)
                                         : differs(settingsRecordOffset(record), settingsRecordOffset(record) + kSettingsRecordSize))
            note(recordName(record));
    // When none of the named areas differs, the message still says something differs.
    if (differing.empty())
        differing = "其它字节";
    // Example: "两份的权限设置不同。" followed by each file name and its summary from copyHolds.
    return "两份的" + differing + "不同。" + std::string(kSettingsFileName) + "：" + copyHolds(settingsFile) + "；副本 "
        + std::string(kSettingsMirrorName) + "：" + copyHolds(mirror);
}

} // namespace qinghe
