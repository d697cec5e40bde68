#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qinghe {

// The fixed sizes of the summary tables and day lists. kRecordCapacity (storage/RecordCodecs.h) bounds the
// records.
inline constexpr std::int32_t kYearRows = 50;
inline constexpr std::int32_t kMonthRows = 600;
inline constexpr std::int32_t kProductRows = 512;
inline constexpr std::int32_t kDayCapacity = 18260;
// A day item writes its counts with four digits; a fifth would shift every later field.
inline constexpr std::int32_t kDayRecordLimit = 9999;

enum class IndexLimit { Records, Years, Months, Products, Days, RecordsOfOneDay };

namespace texts {
inline constexpr std::string_view kIndexCannotLoad = "，无法载入";
inline constexpr std::string_view kIndexCannotRecord = "，无法登记";
} // namespace texts

// "数据超出容量：" naming the limit, then `consequence`.
std::string capacityRefusal(IndexLimit limit, std::string_view consequence);

} // namespace qinghe
