/*
 * Builds the report and export sentences by concatenating fixed Chinese phrases with file names,
 * counts, offsets and paths. No function reads any state, so the same arguments always give the
 * same sentence.
 */
#include "offline/OfflineTexts.h"

namespace qinghe::texts {

namespace {

// A string_view cannot be joined to a string literal with +, so each view is turned into a
// std::string first.
std::string text(std::string_view s) { return std::string(s); }

} // namespace

std::string restoredFromMirrorLine(std::string_view file, std::string_view mirror)
{
    return text(file) + " 不存在：启动时会用镜像 " + text(mirror) + " 的副本恢复它。";
}

std::string bothMissingDetail(std::string_view file, std::string_view mirror)
{
    return text(file) + " 和它的镜像 " + text(mirror) + " 都不存在";
}

std::string unusableMirrorDetail(std::string_view mirror)
{
    return "镜像 " + text(mirror) + " 无法读写";
}

std::string settingsSoundLine(std::string_view file, bool adminPasswordSet, std::string_view title)
{
    // The bool chooses between two fixed phrases about the admin password.
    return text(file) + " 完好：" + (adminPasswordSet ? "管理密码已设定" : "尚未设定管理密码（启动时会要求设定）") + "，窗口标题“"
        + text(title) + "”。";
}

std::string countCorrectedLine(std::string_view settingsFile, std::string_view ledgerFile, std::int32_t stored, std::int32_t live)
{
    return text(settingsFile) + " 记录的有效记录是" + std::to_string(stored) + "条，而 " + text(ledgerFile) + " 中有"
        + std::to_string(live) + "条：一次登记或删除在两次写入之间被打断，启动时会自动改正。";
}

std::string ledgerSoundLine(std::string_view file, std::int32_t live, std::size_t freeSlots)
{
    std::string line = text(file) + " 完好：" + std::to_string(live) + "条有效记录";
    // The free-slot clause is left out at zero; for example, live 5 with free 0 gives only the
    // record count.
    if (freeSlots > 0)
        line += "，" + std::to_string(freeSlots) + "个删除后空出的位置";
    return line + "。";
}

std::string catalogueSoundLine(std::string_view file, int products)
{
    return text(file) + " 完好：" + std::to_string(products) + "种商品。";
}

std::string catalogueMissingLine(std::string_view file)
{
    return text(file) + " 不存在：账本中没有记录，启动时会新建一个空的商品目录。";
}

std::string viewStateLine(std::string_view file, bool present)
{
    // One of two whole sentences, chosen by whether the file is present.
    return present ? text(file) + " 存在：启动时恢复上次的画面。" : text(file) + " 不存在：启动时显示初始的画面。";
}

std::string mirrorMissingLine(std::string_view mirror, std::string_view file, bool startWouldMakeIt)
{
    // The closing clause about a new mirror appears only when startWouldMakeIt is true.
    return "镜像 " + text(mirror) + " 不存在：" + text(file) + " 现在没有第二份" + (startWouldMakeIt ? "，启动时会新建镜像。" : "。");
}

std::string mirrorEqualLine(std::string_view mirror, std::string_view file)
{
    return "镜像 " + text(mirror) + " 与 " + text(file) + " 相同。";
}

std::string mirrorDiffersLine(std::string_view mirror, std::string_view file, std::string_view how)
{
    return "镜像 " + text(mirror) + " 与 " + text(file) + " 不同（" + text(how) + "）。";
}

std::string sizesDifferDetail(std::uint64_t fileSize, std::uint64_t mirrorSize)
{
    return "文件" + std::to_string(fileSize) + "字节，镜像" + std::to_string(mirrorSize) + "字节";
}

std::string bytesDifferDetail(std::uint64_t offset)
{
    // The offset is zero-based, while the sentence counts from one, so offset 0 reads as the first
    // byte.
    return "长度相同，从第" + std::to_string(offset + 1) + "个字节起不同";
}

std::string backupsLine(std::size_t count, std::string_view newest)
{
    return "每日备份" + std::to_string(count) + "份，最新的是 " + text(newest) + "。";
}

std::string newestBackupSoundLine(std::string_view day, std::int32_t live)
{
    return "最新的每日备份 " + text(day) + " 完好：" + std::to_string(live) + "条有效记录。";
}

std::string newestBackupUnusableLine(std::string_view day, std::string_view why)
{
    return "最新的每日备份 " + text(day) + " 有问题：" + text(why);
}


std::string exportRefusedMessage(std::string_view startMessage)
{
    // The start-up's own message follows the fixed refusal prefix unchanged.
    return "无法导出：程序会拒绝启动。" + std::string(startMessage);
}

std::string exportIntoDataFileMessage(std::string_view fileName)
{
    return "不能导出到 " + std::string(fileName) + "：这是本程序的数据文件名。请另选一个文件名，例如 账本.sqlite。";
}

std::string exportIntoFolderMessage(std::string_view path)
{
    return "不能导出到 " + std::string(path) + "：这是一个文件夹。请给出要写入的文件名。";
}

std::string exportFailedMessage(std::string_view path)
{
    return "无法写入 " + std::string(path) + "（磁盘已满、文件夹不存在或不可写）：没有导出任何内容。";
}

// The shop name is quoted as given, even when it is empty.
std::string exportedMessage(std::string_view path, std::size_t records, std::string_view shop)
{
    return "已把" + std::to_string(records) + "条记录导出到 " + std::string(path) + "，店名“" + std::string(shop) + "”。";
}

} // namespace qinghe::texts
