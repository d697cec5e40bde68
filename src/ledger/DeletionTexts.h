#pragma once

#include <string_view>

namespace qinghe::texts {

// The question before a record is deleted: these three joined with the name, the price and the
// date and time of the row, without further separators.
inline constexpr std::string_view kAskDeleteRecord = "是否删除记录 ";
inline constexpr std::string_view kAskDeleteAmount = " 金额:";
inline constexpr std::string_view kAskDeleteYuan = "元 ";

inline constexpr std::string_view kRecordNotInLedger = "找不到这条记录，未删除任何内容";
inline constexpr std::string_view kRecordNotInLedgerFile =
    "账本文件 shuju.dat 中没有这条记录（文件可能在程序运行时被改动过），未删除任何内容";
inline constexpr std::string_view kDeletedButMirrorFailed = "记录已删除，但备份副本无法写入，请检查备份文件夹";
inline constexpr std::string_view kDeletedButCountFailed = "记录已删除，但记录数未能写入设置文件，下次启动时将自动更正";

} // namespace qinghe::texts
