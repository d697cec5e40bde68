/*
 * Builds the start-up messages shown to the operator, each by joining fixed text with the file
 * names, findings and folders passed in. The damaged and restore-failed messages share the same
 * restore advice. The access-related messages choose their wording from the FileAccess value that
 * made the file unusable. The differing-copies message chooses its wording by comparing the file
 * name with the ledger's.
 */
#include "storage/StartupTexts.h"

#include "storage/DataFolders.h"

namespace qinghe::texts {

namespace {

// Appended to both the damaged message and the restore-failed message, so both point the operator
// to the same recovery steps.
constexpr std::string_view kRestoreAdvice =
    "请退出程序，先把程序文件夹和备份文件夹各复制一份留底，再从最近的备份恢复（见说明文件“数据损坏”一节）。";

} // namespace

std::string damagedMessage(std::string_view found)
{
    return "数据损坏：" + std::string(found) + "。" + std::string(kRestoreAdvice);
}

std::string tooLargeFinding(std::string_view fileName)
{
    return "数据文件 " + std::string(fileName) + " 比本程序写过的任何文件都大得多，不是本程序的数据文件";
}

std::string cannotOpenMessage(std::string_view fileName, FileAccess access)
{
    const std::string name(fileName);
    // ReadWrite and Unreadable leave the switch and get the read-failure wording after it, as
    // would any value outside the enum.
    switch (access) {
    case FileAccess::ReadOnly:
        return "无法写入数据文件 " + name + "：文件是只读的或没有写入权限。请检查文件权限后重新启动本程序。";
    case FileAccess::Missing:
        return "无法新建数据文件 " + name + "：程序文件夹不可写。请检查文件夹权限后重新启动本程序。";
    case FileAccess::ReadWrite:
    case FileAccess::Unreadable:
        break;
    }
    return "无法读取数据文件 " + name + "：没有读取权限，或它不是一个普通文件。请检查该文件后重新启动本程序。";
}

std::string lockFileMessage(std::string_view fileName, FileAccess access)
{
    // Any access other than Missing or ReadOnly, ReadWrite included, gets the read-failure reason.
    const std::string why = access == FileAccess::Missing ? "无法在程序文件夹中新建它，文件夹不可写"
                          : access == FileAccess::ReadOnly ? "它是只读的或没有写入权限"
                                                           : "没有读取权限，或它不是一个普通文件";
    return "无法使用程序文件夹中的锁文件 " + std::string(fileName) + "：" + why + "。请检查后重新启动本程序。";
}

std::string mirrorUnavailableMessage(std::string_view mirrorName, FileAccess access)
{
    // ReadWrite means the mirror itself could be opened, so the failure is worded as another
    // program holding it; any other access is worded as a file that cannot be used at all.
    const std::string why = access == FileAccess::ReadWrite
        ? "副本文件 " + std::string(mirrorName) + " 正被另一个程序占用，可能是另一个文件夹中正在运行的本程序。请关闭它后重新启动本程序。"
        : "无法读写镜像文件夹中的副本文件 " + std::string(mirrorName) + "：它是只读的、没有权限，或不是一个普通文件。请检查该文件后重新启动本程序。";
    return std::string(kNoRunPermission) + why;
}

std::string restoreQuestion(std::string_view found, std::string_view fileName, std::string_view mirrorName,
                            std::string_view damagedCopyName)
{
    return "数据损坏：" + std::string(found) + "。它的副本 " + std::string(mirrorName) + " 完好，是否用副本恢复 " + std::string(fileName)
        + "？选“是”，损坏的文件另存为 " + std::string(damagedCopyName) + "，然后用副本继续启动；选“否”，程序退出，不改动任何文件。";
}

std::string restoreFailedMessage(std::string_view fileName)
{
    return "无法用副本恢复 " + std::string(fileName) + "（磁盘已满或文件夹不可写），程序退出。" + std::string(kRestoreAdvice);
}

std::string copiesDifferMessage(std::string_view fileName, std::string_view mirrorName, std::string_view difference)
{
    // Only the ledger file's name is compared; any other name is worded as the settings file, both
    // in its label and in the kind of interrupted change.
    const bool ledger = fileName == kLedgerFileName;
    return std::string(ledger ? "账本文件 " : "设置文件 ") + std::string(fileName) + " 与它的副本 " + std::string(mirrorName)
        + " 不一致，一次中断的" + (ledger ? "登记或删除" : "修改") + "不会造成这样的差别：" + std::string(difference) + "。";
}

std::string keepFileQuestion(std::string_view differ, std::string_view fileName, std::string_view keptMirrorFolder,
                             bool mirrorSound)
{
    // The closing clause depends on mirrorSound: with a sound mirror, "no" leads on to the
    // question offering the mirror; otherwise "no" ends the run.
    return std::string(differ) + "是否保留程序文件夹中的 " + std::string(fileName) + "？选“是”，副本的原内容另存到备份文件夹中的 "
        + std::string(keptMirrorFolder) + "，副本改为与 " + std::string(fileName) + " 相同，然后继续启动；选“否”，"
        + (mirrorSound ? "再选择是否改用副本。" : "程序退出，不改动任何文件（副本本身也无法使用）。");
}

std::string useMirrorQuestion(std::string_view fileName, std::string_view mirrorName, std::string_view replacedCopyName)
{
    return "是否改用副本 " + std::string(mirrorName) + "？选“是”，" + std::string(fileName) + " 另存为 " + std::string(replacedCopyName)
        + "，然后用副本继续启动；选“否”，程序退出，不改动任何文件。";
}

std::string dailyBackupFailedMessage(std::string_view folder)
{
    return "今天的每日备份没有做成：无法把数据文件复制到备份文件夹中的 " + std::string(folder)
        + "（磁盘已满或文件夹不可写）。账本可以照常使用，数据没有受到影响；下次启动时会再做一次备份。";
}

} // namespace qinghe::texts
