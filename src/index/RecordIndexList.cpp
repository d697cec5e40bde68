#include "index/RecordIndexList.h"

#include "storage/NumberTexts.h"

#include <algorithm>
#include <memory>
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
// Items a block holds when the list is made; a block twice as large is split in two.
constexpr std::size_t kBlockItems = 4096;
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
// One reading of the keys counts every digit; a digit that all keys share needs no pass.
bool radixSort(std::vector<std::uint64_t>& keys, const BetweenSteps& betweenSteps)
{
    constexpr int kDigitBits = 13;
    constexpr int kDigits = (kKeyBits + kDigitBits - 1) / kDigitBits;
    constexpr std::size_t kDigitValues = std::size_t{1} << kDigitBits;
    const std::size_t count = keys.size();
    std::vector<std::size_t> starts(kDigits * kDigitValues);
    for (const std::uint64_t key : keys)
        for (int digit = 0; digit < kDigits; ++digit)
            ++starts[static_cast<std::size_t>(digit) * kDigitValues + lowBits(key >> (digit * kDigitBits), kDigitBits)];
    // Every place is written before it is read, so the spare buffer is left unfilled.
    const std::unique_ptr<std::uint64_t[]> spare = std::make_unique_for_overwrite<std::uint64_t[]>(count);
    std::uint64_t* from = keys.data();
    std::uint64_t* to = spare.get();
    for (int digit = 0; digit < kDigits && count > 0; ++digit) {
        const int shift = digit * kDigitBits;
        const auto first = starts.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(digit) * kDigitValues);
        if (first[static_cast<std::ptrdiff_t>(lowBits(from[0] >> shift, kDigitBits))] == count)
            continue;
        std::exclusive_scan(first, first + static_cast<std::ptrdiff_t>(kDigitValues), first, std::size_t{0});
        for (std::size_t i = 0; i < count; ++i)
            to[first[static_cast<std::ptrdiff_t>(lowBits(from[i] >> shift, kDigitBits))]++] = from[i];
        std::swap(from, to);
        if (!betweenSteps())
            return false;
    }
    if (from != keys.data())
        std::copy(from, from + count, keys.data());
    return true;
}

} // namespace

std::string recordPayload(const RecordItem& item)
{
    return chineseDateText(item.day) + zeroPadded(item.minute, 4) + zeroPadded(item.product, 3);
}

const RecordItem* RecordIndexList::at(std::size_t position) const
{
    if (position >= size_)
        return nullptr;
    const std::size_t block = blockOf(position);
    return &blocks_[block][position - blockStarts_[block]];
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

std::size_t RecordIndexList::boundOf(std::uint64_t key, bool after) const
{
    const auto inFront = [&](const RecordItem& each) { return after ? orderKey(each) <= key : orderKey(each) < key; };
    // The first block whose last item is not in front; the bound lies in it.
    const auto block = std::partition_point(blocks_.begin(), blocks_.end(), [&](const Block& each) { return inFront(each.back()); });
    if (block == blocks_.end())
        return size_;
    const auto index = static_cast<std::size_t>(block - blocks_.begin());
    return blockStarts_[index] + static_cast<std::size_t>(std::partition_point(block->begin(), block->end(), inFront) - block->begin());
}

std::size_t RecordIndexList::blockOf(std::size_t position) const
{
    const auto after = std::upper_bound(blockStarts_.begin(), blockStarts_.end(), position);
    return after == blockStarts_.begin() ? 0 : static_cast<std::size_t>(after - blockStarts_.begin()) - 1;
}

void RecordIndexList::makeBlocksFor(std::size_t items)
{
    blocks_.clear();
    blockStarts_.clear();
    for (std::size_t first = 0; first < items; first += kBlockItems) {
        blocks_.emplace_back(std::min(kBlockItems, items - first));
        blockStarts_.push_back(first);
    }
    size_ = items;
}

RecordItem& RecordIndexList::madeAt(std::size_t position)
{
    return blocks_[position / kBlockItems][position % kBlockItems];
}

void RecordIndexList::renumberBlocksFrom(std::size_t block)
{
    std::size_t start = block == 0 ? 0 : blockStarts_[block - 1] + blocks_[block - 1].size();
    for (std::size_t each = block; each < blocks_.size(); ++each) {
        blockStarts_[each] = start;
        start += blocks_[each].size();
    }
}

bool RecordIndexList::assign(std::span<const LedgerRecord> records, const BetweenSteps& betweenSteps)
{
    // Sorting the packed keys by their bits is many times faster than sorting the items with a
    // comparator, and the start-up build sorts the whole ledger.
    makeBlocksFor(0);
    std::vector<std::uint64_t> keys;
    keys.reserve(records.size());
    for (const LedgerRecord& record : records)
        keys.push_back(orderKey(recordItemOf(record)));
    if (!radixSort(keys, betweenSteps))
        return false;
    makeBlocksFor(keys.size());
    for (std::size_t position = 0; position < keys.size(); ++position)
        madeAt(position) = unpacked(keys[position]);
    return true;
}

void RecordIndexList::assignReordered(const RecordIndexList& byDate)
{
    // Within one rank the items keep the date list's order (day, minute, product), so one stable
    // counting pass over the ranks sorts them, each item put straight into its place.
    std::vector<std::size_t> starts(kProductSlots + 1);
    for (const Block& block : byDate.blocks_)
        for (const RecordItem& item : block)
            ++starts[order_.rank[static_cast<std::size_t>(item.product)] + 1u];
    std::inclusive_scan(starts.begin(), starts.end(), starts.begin());
    makeBlocksFor(byDate.size());
    for (const Block& block : byDate.blocks_)
        for (const RecordItem& item : block)
            madeAt(starts[order_.rank[static_cast<std::size_t>(item.product)]]++) = item;
}

void RecordIndexList::insert(const RecordItem& item)
{
    const std::size_t position = boundOf(orderKey(item), true);
    if (blocks_.empty()) {
        blocks_.emplace_back();
        blockStarts_.push_back(0);
    }
    const std::size_t block = position == size_ ? blocks_.size() - 1 : blockOf(position);
    Block& target = blocks_[block];
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(position - blockStarts_[block]), item);
    ++size_;
    if (target.size() >= 2 * kBlockItems) {
        Block upperHalf(target.begin() + static_cast<std::ptrdiff_t>(kBlockItems), target.end());
        target.resize(kBlockItems);
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upperHalf));
        blockStarts_.insert(blockStarts_.begin() + static_cast<std::ptrdiff_t>(block) + 1, 0);
    }
    renumberBlocksFrom(block + 1);
}

std::size_t RecordIndexList::count(const RecordItem& item) const
{
    if (!fitsOrderKey(item))
        return 0;
    // Equal keys are equal items: the key holds the product, the day and the minute.
    const std::uint64_t key = orderKey(item);
    return boundOf(key, true) - boundOf(key, false);
}

bool RecordIndexList::removeOne(const RecordItem& item)
{
    if (!fitsOrderKey(item))
        return false;
    const std::size_t position = boundOf(orderKey(item), false);
    if (position == size_ || !(*at(position) == item))
        return false;
    const std::size_t block = blockOf(position);
    Block& target = blocks_[block];
    target.erase(target.begin() + static_cast<std::ptrdiff_t>(position - blockStarts_[block]));
    --size_;
    if (target.empty()) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
        blockStarts_.erase(blockStarts_.begin() + static_cast<std::ptrdiff_t>(block));
    }
    renumberBlocksFrom(block);
    return true;
}

std::optional<std::size_t> RecordIndexList::lastPosition(const RecordItem& item) const
{
    if (!fitsOrderKey(item))
        return std::nullopt;
    const std::size_t end = boundOf(orderKey(item), true);
    if (end == 0 || !(*at(end - 1) == item))
        return std::nullopt;
    return end - 1;
}

} // namespace qinghe
