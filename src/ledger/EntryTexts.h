#pragma once

#include <string_view>

namespace qinghe::texts {

inline constexpr std::string_view kBadEntryDate = "日期格式不正确，请按“2025年03月08日”的格式输入";
inline constexpr std::string_view kEntryDateOutOfRange = "日期超出范围：只能登记1000年01月01日至9999年12月30日之间的日期";
inline constexpr std::string_view kBadEntryTime = "时间格式不正确，请按“09:05”的格式输入00:00至23:59之间的时间";
inline constexpr std::string_view kCountWriteFailed = "已保存，但记录数未能写入设置文件，下次启动时将自动更正";

} // namespace qinghe::texts
