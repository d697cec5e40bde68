#pragma once

#include <string_view>

namespace qinghe {

// The column headers of the ledger list, which the exported ledger repeats; there the time of day
// has a column of its own.
inline constexpr std::string_view kLedgerDateHeader = "销售日期";
inline constexpr std::string_view kLedgerNameHeader = "商品名";
inline constexpr std::string_view kLedgerPriceHeader = "价格";
inline constexpr std::string_view kLedgerTimeHeader = "时间";
inline constexpr std::string_view kBarcodeHeader = "条码";

} // namespace qinghe
