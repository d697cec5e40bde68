#pragma once

#include <array>
#include <string_view>

namespace qinghe {

inline constexpr int kReportKindCount = 7;
inline constexpr std::array<std::string_view, kReportKindCount> kReportKindCaptions{
    "按年查看", "按月查看", "按日查看", "按商品查看", "按年查看(包含支出)", "按月查看(包含支出)", "按日查看(包含支出)"};
inline constexpr int kDayReportKind = 2;
inline constexpr int kProductReportKind = 3;

// The family of a kind (0 year, 1 month, 2 day, 3 product): the two variants of a period report,
// with and without expenses, share one scroll bar, page and order.
constexpr int reportFamily(int kind)
{
    return kind & 3;
}

// The caption of the report's first column for a kind.
constexpr std::string_view firstColumnHeader(int kind)
{
    return kind == kProductReportKind ? "商品名" : "交易日期";
}

} // namespace qinghe
