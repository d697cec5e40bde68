/*
 * Messages the entry panel shows when a typed date, time or quantity is refused, or when saving
 * only partly succeeds.
 */
#pragma once

#include <string_view>

namespace qinghe::texts {

// Names the formats typedDateParts accepts; one-digit months and days are accepted too.
inline constexpr std::string_view kBadEntryDate =
    "日期格式不正确，请按“2025年03月08日”、2025-03-08、2025/03/08、20250308 或 03-08（今年）的格式输入";
// After the typed date, as "2025年02月30日不存在".
inline constexpr std::string_view kDateDoesNotExist = "不存在";
inline constexpr std::string_view kEntryDateOutOfRange = "日期超出范围：只能登记1000年01月01日至9999年12月30日之间的日期";
inline constexpr std::string_view kBadEntryTime =
    "时间格式不正确，请按“09:05”、9:05 或 0905 的格式输入00:00至23:59之间的时间";
inline constexpr std::string_view kCountWriteFailed = "已保存，但记录数未能写入设置文件，下次启动时将自动更正";
inline constexpr std::string_view kBadQuantity = "数量必须是1到99之间的整数";
// After the date, as "2025年03月09日是今天以后的日期，确定要登记吗？".
inline constexpr std::string_view kFutureDateQuestion = "是今天以后的日期，确定要登记吗？";
// Shown when the catalogue has no product to record.
inline constexpr std::string_view kNoProductsYet =
    "还没有商品：请先在“个人设置”→“商品数据”中输入商品名称和价格，然后再登记。";

} // namespace qinghe::texts
