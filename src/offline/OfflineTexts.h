/*
 * Declares the fixed phrases and sentence builders used by the folder check and the export. The
 * constants are views onto literals, so they need no storage of their own; the builders return new
 * strings assembled from their arguments.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qinghe::texts {

// One mark per check level; printedLine puts the mark in front of each line.
inline constexpr std::string_view kSoundMark = "【正常】";
inline constexpr std::string_view kAttentionMark = "【注意】";
inline constexpr std::string_view kRefusalMark = "【无法启动】";

// Put in front of every start-up question that the dry run answered yes.
inline constexpr std::string_view kStartWouldAsk = "启动时会询问：";
// Used when the start refused without showing any message.
inline constexpr std::string_view kStartEndsUntold = "启动会在没有任何提示的情况下结束。";
// The single line written when there are no daily backups at all.
inline constexpr std::string_view kNoBackupYet = "还没有每日备份：程序每天第一次启动时会做一份。";

std::string restoredFromMirrorLine(std::string_view file, std::string_view mirror);
std::string bothMissingDetail(std::string_view file, std::string_view mirror);
std::string unusableMirrorDetail(std::string_view mirror);
std::string settingsSoundLine(std::string_view file, bool adminPasswordSet, std::string_view title);
std::string countCorrectedLine(std::string_view settingsFile, std::string_view ledgerFile, std::int32_t stored, std::int32_t live);
std::string ledgerSoundLine(std::string_view file, std::int32_t live, std::size_t freeSlots);
std::string catalogueSoundLine(std::string_view file, int products);
std::string catalogueMissingLine(std::string_view file);
std::string viewStateLine(std::string_view file, bool present);
std::string mirrorMissingLine(std::string_view mirror, std::string_view file, bool startWouldMakeIt);
std::string mirrorEqualLine(std::string_view mirror, std::string_view file);
std::string mirrorDiffersLine(std::string_view mirror, std::string_view file, std::string_view how);
std::string sizesDifferDetail(std::uint64_t fileSize, std::uint64_t mirrorSize);
std::string bytesDifferDetail(std::uint64_t offset);
std::string backupsLine(std::size_t count, std::string_view newest);
std::string newestBackupSoundLine(std::string_view day, std::int32_t live);
std::string newestBackupUnusableLine(std::string_view day, std::string_view why);


// The export refusal used when the start-up would stop to ask the operator a question.
inline constexpr std::string_view kExportAsksFirst =
    "无法导出：启动时程序会先询问如何处理损坏的文件。请先运行 qinghe-ledger check 查看，或启动程序作出选择后再导出。";

std::string exportRefusedMessage(std::string_view startMessage);
std::string exportIntoDataFileMessage(std::string_view fileName);
std::string exportIntoFolderMessage(std::string_view path);
std::string exportFailedMessage(std::string_view path);
std::string exportedMessage(std::string_view path, std::size_t records, std::string_view shop);

} // namespace qinghe::texts
