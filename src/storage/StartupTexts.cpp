#include "storage/StartupTexts.h"

namespace qinghe::texts {

namespace {

constexpr std::string_view kRestoreAdvice =
    "请退出程序，先把程序文件夹和备份文件夹各复制一份留底，再从最近的备份恢复（见说明文件“数据损坏”一节）。";

} // namespace

std::string damagedMessage(std::string_view found)
{
    return "数据损坏：" + std::string(found) + "。" + std::string(kRestoreAdvice);
}

std::string cannotOpenMessage(std::string_view fileName, FileAccess access)
{
    const std::string name(fileName);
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

std::string restoreQuestion(std::string_view found, std::string_view fileName, std::string_view damagedCopyName)
{
    return "数据损坏：" + std::string(found) + "。备份文件夹中的副本完好，是否用它恢复 " + std::string(fileName)
        + "？选“是”，损坏的文件另存为 " + std::string(damagedCopyName) + "，然后用副本继续启动；选“否”，程序退出，不改动任何文件。";
}

std::string restoreFailedMessage(std::string_view fileName)
{
    return "无法用备份副本恢复 " + std::string(fileName) + "（磁盘已满或文件夹不可写），程序退出。" + std::string(kRestoreAdvice);
}

std::string dailyBackupFailedMessage(std::string_view folder)
{
    return "今天的每日备份没有做成：无法把数据文件复制到备份文件夹中的 " + std::string(folder)
        + "（磁盘已满或文件夹不可写）。账本可以照常使用，数据没有受到影响；下次启动时会再做一次备份。";
}

} // namespace qinghe::texts
