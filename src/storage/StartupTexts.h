#pragma once

#include "platform/Platform.h"

#include <string>
#include <string_view>

namespace qinghe::texts {

inline constexpr std::string_view kMessageTitle = "提示";
inline constexpr std::string_view kAlreadyRunning = "本程序已经在运行中！";
inline constexpr std::string_view kNoRunPermission = "未获得运行权限！";
inline constexpr std::string_view kDataDamaged = "数据损坏";
inline constexpr std::string_view kTryLater = "请稍后再试";
inline constexpr std::string_view kTooManyRecords =
    "账本太大：账本文件 shuju.dat 的记录超过999999条，本程序无法载入。文件本身没有损坏，请保留它，不要删除。";
inline constexpr std::string_view kCatalogueRecreated =
    "商品数据文件 sp.dat 不存在，已新建一个空的商品目录。账本中已有的记录暂时没有商品名称，金额按 0 计算："
    "请在“个人设置”的“商品数据”中重新输入商品和价格，或退出程序后从备份恢复 sp.dat。";

// "数据损坏：", what was found, and what the operator can do about it.
std::string damagedMessage(std::string_view found);
// A ledger or settings file far larger than the program ever writes.
std::string tooLargeFinding(std::string_view fileName);
// Why a data file cannot be opened for reading and writing, naming it.
std::string cannotOpenMessage(std::string_view fileName, FileAccess access);
// The lock file that keeps a second copy out cannot be used (not held by another copy).
std::string lockFileMessage(std::string_view fileName, FileAccess access);
// "未获得运行权限！" and why: the mirror is held by another running program, or cannot be used.
std::string mirrorUnavailableMessage(std::string_view mirrorName, FileAccess access);
// The question that offers the mirror in place of a damaged file.
std::string restoreQuestion(std::string_view found, std::string_view fileName, std::string_view mirrorName,
                            std::string_view damagedCopyName);
std::string restoreFailedMessage(std::string_view fileName);
// A file and its mirror differ as no single change cut short leaves them: what each holds.
std::string copiesDifferMessage(std::string_view fileName, std::string_view mirrorName, std::string_view difference);
// The first question about two differing copies: keep the program folder's file, its mirror's
// old content kept in `keptMirrorFolder` of the mirror folder. `mirrorSound`: a "no" leads to
// the question offering the mirror; otherwise it ends the run.
std::string keepFileQuestion(std::string_view differ, std::string_view fileName, std::string_view keptMirrorFolder,
                             bool mirrorSound);
// The second: use the mirror, the file kept as `replacedCopyName`, or end with nothing changed.
std::string useMirrorQuestion(std::string_view fileName, std::string_view mirrorName, std::string_view replacedCopyName);
// The day's backup could not be made in `folder` of the mirror folder; the run goes on with every
// file as it was.
std::string dailyBackupFailedMessage(std::string_view folder);

} // namespace qinghe::texts
