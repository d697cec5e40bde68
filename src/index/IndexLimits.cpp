/*
 * Builds the capacity refusal messages. Each one gives a fixed heading, the limit's subject with
 * its number and unit, and then the caller's consequence, such as failing to load or to record.
 */
#include "index/IndexLimits.h"

#include "storage/RecordCodecs.h"

namespace qinghe {

namespace {

std::string exceeded(std::string_view what, std::int32_t limit, std::string_view unit)
{
    return std::string(what) + "超过" + std::to_string(limit) + std::string(unit);
}

std::string limitText(IndexLimit limit)
{
    // Each limit is paired with the constant that bounds it.
    switch (limit) {
    case IndexLimit::Records:
        return exceeded("记录", kRecordCapacity, "条");
    case IndexLimit::Years:
        return exceeded("不同年份", kYearRows, "个");
    case IndexLimit::Months:
        return exceeded("不同月份", kMonthRows, "个");
    case IndexLimit::Products:
        return exceeded("不同商品", kProductRows, "种");
    case IndexLimit::Days:
        return exceeded("不同日期", kDayCapacity, "天");
    case IndexLimit::RecordsOfOneDay:
        return exceeded("同一天的记录", kDayRecordLimit, "条");
    }
    // Reached only for a value outside the enumeration, and yields no limit text.
    return {};
}

} // namespace

std::string capacityRefusal(IndexLimit limit, std::string_view consequence)
{
    return "数据超出容量：" + limitText(limit) + std::string(consequence);
}

} // namespace qinghe
