#pragma once

#include <string_view>

namespace qinghe::texts {

inline constexpr std::string_view kMessageTitle = "提示";
inline constexpr std::string_view kAlreadyRunning = "本程序已经在运行中！";
inline constexpr std::string_view kNoRunPermission = "未获得运行权限！";
inline constexpr std::string_view kDataDamaged = "数据损坏";
inline constexpr std::string_view kTryLater = "请稍后再试";
inline constexpr std::string_view kTooManyRecords = "数据损坏：账本记录超过100000条，本程序无法载入";
inline constexpr std::string_view kDataUnreadable = "数据损坏：无法读取数据文件";

} // namespace qinghe::texts
