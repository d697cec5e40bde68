/*
 * Fixed Chinese texts for exporting the report or the whole ledger as CSV: file name parts, dialog
 * titles, the file filter and the outcome messages; kExported and kExportFailed end in a colon, so
 * what follows is appended.
 */
#pragma once

#include <string_view>

namespace qinghe::texts {

inline constexpr std::string_view kExportFilePrefix = "青禾账簿";
inline constexpr std::string_view kWholeLedgerName = "全部账目";
inline constexpr std::string_view kExportReportTitle = "导出本报表";
inline constexpr std::string_view kExportLedgerTitle = "导出全部账目";
inline constexpr std::string_view kCsvFilter = "CSV 文件 (*.csv)";
inline constexpr std::string_view kCsvSuffix = ".csv";
inline constexpr std::string_view kExported = "已导出：";
inline constexpr std::string_view kExportingLedger = "正在导出全部账目……";
inline constexpr std::string_view kExportFailed = "文件无法写入（磁盘已满或没有写入权限），未能导出：";

} // namespace qinghe::texts
