#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qinghe {

// The kinds offered by the report selector, in its order.
enum class ReportKind : std::int16_t { Year, Month, Day, Product, YearWithExpenses, MonthWithExpenses, DayWithExpenses };
inline constexpr int kReportKindCount = 7;
inline constexpr std::array<std::string_view, kReportKindCount> kReportKindCaptions{
    "按年查看", "按月查看", "按日查看", "按商品查看", "按年查看(包含支出)", "按月查看(包含支出)", "按日查看(包含支出)"};
// The kind the selector shows before anything is restored.
inline constexpr ReportKind kFirstReportKind = ReportKind::Day;

// The four report families: the two variants of a period report, with and without expenses,
// read the same summary table and share one page bar, page and order.
enum class ReportFamily { Year, Month, Day, Product };
inline constexpr std::size_t kReportFamilies = 4;

// The kind at an index of the selector; nullopt outside it.
constexpr std::optional<ReportKind> reportKindAt(int index)
{
    if (index < 0 || index >= kReportKindCount)
        return std::nullopt;
    return static_cast<ReportKind>(index);
}

constexpr ReportFamily familyOf(ReportKind kind)
{
    return static_cast<ReportFamily>(static_cast<int>(kind) & 3);
}

constexpr bool includesExpenses(ReportKind kind)
{
    return static_cast<int>(kind) >= static_cast<int>(ReportKind::YearWithExpenses);
}

// The caption of the report's first column for a kind.
constexpr std::string_view firstColumnHeader(ReportKind kind)
{
    return kind == ReportKind::Product ? "商品名" : "交易日期";
}

// The captions of the amount and count columns, the same for every kind.
inline constexpr std::string_view kAmountColumnHeader = "销售额";
inline constexpr std::string_view kCountColumnHeader = "销售量";

// The three column captions of a kind, left to right.
constexpr std::array<std::string_view, 3> reportColumnHeaders(ReportKind kind)
{
    return {firstColumnHeader(kind), kAmountColumnHeader, kCountColumnHeader};
}

constexpr std::string_view captionOf(ReportKind kind)
{
    return kReportKindCaptions[static_cast<std::size_t>(kind)];
}

} // namespace qinghe
