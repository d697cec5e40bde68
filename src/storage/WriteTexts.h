/*
 * Messages for a write that failed outright and for a save whose mirror copy failed.
 */
#pragma once

#include <string_view>

namespace qinghe::texts {

inline constexpr std::string_view kWriteFailed = "数据无法写入文件（磁盘已满或文件不可写），本次操作未执行";
inline constexpr std::string_view kMirrorWriteFailed = "已保存，但备份副本无法写入，请检查备份文件夹";

} // namespace qinghe::texts
