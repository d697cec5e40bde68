#include "index/RecordIndexList.h"

#include "storage/NumberTexts.h"

#include <algorithm>
#include <numeric>

namespace qinghe {

namespace {

// The packed order key, from its lowest bits up: product, minute, day counted from the first
// ledger day, then the product's rank in the list's order.
constexpr int kProductBits = 9;
constexpr int kMinuteBits = 11;
constexpr int kDayBits = 22;
constexpr int kRankBits = 9;
constexpr int kMinuteShift = kProductBits;
constexpr int kDayShift = kMinuteShift + kMinuteBits;
constexpr int kRankShift = kDayShift + kDayBits;
constexpr int kKeyBits = kRankShift + kRankBits;
static_assert(kProductSlots <= (std::size_t{1} << kProductBits) && kProductSlots <= (std::size_t{1} << kRankBits));

constexpr std::uint64_t lowBits(std::uint64_t value, int bits)
{
    return value & ((std::uint64_t{1} << bits) - 1);
}

RecordItem unpacked(std::uint64_t key)
{
    return {static_cast<DayNumber>(lowBits(key >> kDayShift, kDayBits)) + firstLedgerDay(),
            static_cast<std::int16_t>(lowBits(key >> kMinuteShift, kMinuteBits)),
            static_cast<std::int16_t>(lowBits(key, kProductBits))};
}

// Least significant digit first, each pass stable, so after the last pass the keys are in order.
void radixSort(std::vector<std::uint64_t>& keys)
{
    constexpr int kDigitBits = 13;
    std::vector<std::uint64_t> sorted(keys.size());
    std::vector<std::size_t> starts(std::size_t{1} << kDigitBits);
    for (int shift = 0; shift < kKeyBits; shift += kDigitBits) {
        std::fill(starts.begin(), starts.end(), 0);
        for (const std::uint64_t key : keys)
            ++starts[lowBits(key >> shift, kDigitBits)];
        // A digit that all keys share leaves their order as it is.
        if (!keys.empty() && starts[lowBits(keys.front() >> shift, kDigitBits)] == keys.size())
            continue;
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), std::size_t{0});
        for (const std::uint64_t key : keys)
            sorted[starts[lowBits(key >> shift, kDigitBits)]++] = key;
        keys.swap(sorted);
    }
}

} // namespace

RecordItem recordItemOf(const LedgerRecord& record)
{
    return {static_cast<DayNumber>(record.date), record.minute, record.product};
}

LedgerRecord ledgerRecordOf(const RecordItem& item)
{
    return {item.product, item.minute, static_cast<double>(item.day)};
}

std::string recordPayload(const RecordItem& item)
{
    return chineseDateText(item.day) + zeroPadded(item.minute, 4) + zeroPadded(item.product, 3);
}

const RecordItem* RecordIndexList::at(std::size_t position) const
{
    return position < items_.size() ? &items_[position] : nullptr;
}

std::string RecordIndexList::itemText(std::size_t position) const
{
    const RecordItem* item = at(position);
    if (item == nullptr)
        return {};
    return order_.prefix[static_cast<std::size_t>(item->product)] + "|" + recordPayload(*item);
}

bool RecordIndexList::fitsOrderKey(const RecordItem& item)
{
    return item.product >= 0 && static_cast<std::size_t>(item.product) < kProductSlots && item.minute >= 0
        && item.minute < (1 << kMinuteBits) && item.day >= firstLedgerDay() && item.day <= lastLedgerDay();
}

std::uint64_t RecordIndexList::orderKey(const RecordItem& item) const
{
    const auto product = static_cast<std::uint64_t>(item.product);
    return (std::uint64_t{order_.rank[product]} << kRankShift)
        | (static_cast<std::uint64_t>(item.day - firstLedgerDay()) << kDayShift)
        | (static_cast<std::uint64_t>(item.minute) << kMinuteShift) | product;
}

void RecordIndexList::assign(std::vector<RecordItem> items)
{
    // Sorting the packed keys by their bits is many times faster than sorting the items with a
    // comparator, and the start-up build sorts the whole ledger three times.
    std::vector<std::uint64_t> keys(items.size());
    std::transform(items.begin(), items.end(), keys.begin(), [this](const RecordItem& item) { return orderKey(item); });
    radixSort(keys);
    std::transform(keys.begin(), keys.end(), items.begin(), unpacked);
    items_ = std::move(items);
}

void RecordIndexList::assignReordered(const RecordIndexList& byDate)
{
    // Within one rank the items keep the date list's order (day, minute, product), so one stable
    // counting pass over the ranks sorts them.
    std::vector<std::size_t> starts(kProductSlots + 1);
    for (const RecordItem& item : byDate.items_)
        ++starts[order_.rank[static_cast<std::size_t>(item.product)] + 1u];
    std::inclusive_scan(starts.begin(), starts.end(), starts.begin());
    items_.resize(byDate.items_.size());
    for (const RecordItem& item : byDate.items_)
        items_[starts[order_.rank[static_cast<std::size_t>(item.product)]]++] = item;
}

void RecordIndexList::insert(const RecordItem& item)
{
    const std::uint64_t key = orderKey(item);
    const auto notAfter = [&](const RecordItem& each) { return orderKey(each) <= key; };
    items_.insert(std::partition_point(items_.begin(), items_.end(), notAfter), item);
}

std::size_t RecordIndexList::count(const RecordItem& item) const
{
    if (!fitsOrderKey(item))
        return 0;
    const std::uint64_t key = orderKey(item);
    const auto before = [&](const RecordItem& each) { return orderKey(each) < key; };
    const auto notAfter = [&](const RecordItem& each) { return orderKey(each) <= key; };
    const auto first = std::partition_point(items_.begin(), items_.end(), before);
    const auto last = std::partition_point(first, items_.end(), notAfter);
    // Equal keys are equal items: the key holds the product, the day and the minute.
    return static_cast<std::size_t>(last - first);
}

bool RecordIndexList::removeOne(const RecordItem& item)
{
    if (!fitsOrderKey(item))
        return false;
    const std::uint64_t key = orderKey(item);
    const auto before = [&](const RecordItem& each) { return orderKey(each) < key; };
    const auto found = std::partition_point(items_.begin(), items_.end(), before);
    if (found == items_.end() || !(*found == item))
        return false;
    items_.erase(found);
    return true;
}

std::optional<std::size_t> RecordIndexList::lastPosition(const RecordItem& item) const
{
    if (!fitsOrderKey(item))
        return std::nullopt;
    const std::uint64_t key = orderKey(item);
    const auto notAfter = [&](const RecordItem& each) { return orderKey(each) <= key; };
    const auto end = std::partition_point(items_.begin(), items_.end(), notAfter);
    if (end == items_.begin() || !(*(end - 1) == item))
        return std::nullopt;
    return static_cast<std::size_t>(end - items_.begin()) - 1;
}

} // namespace qinghe
