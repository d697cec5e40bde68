#pragma once

#include "catalogue/Product.h"
#include "storage/CalendarDate.h"
#include "storage/RecordCodecs.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qinghe {

// One live ledger record as the record index lists hold it.
struct RecordItem {
    DayNumber day = 0;
    std::int16_t minute = 0;
    std::int16_t product = 0;
    bool operator==(const RecordItem&) const = default;
};

// Only for records that passed isSoundLiveRecord: their date is a whole day.
RecordItem recordItemOf(const LedgerRecord& record);
LedgerRecord ledgerRecordOf(const RecordItem& item);

// "yyyy年mm月dd日" + minute "0000" + product "000": the part of every item after the "|".
std::string recordPayload(const RecordItem& item);

// How one record index list ranks and labels the records of each catalogue product. Records sort
// by the rank of their product first, then by day, minute and product number, which is the order
// of their payload texts. Products whose prefixes compare equal share a rank.
struct ProductOrder {
    std::array<std::uint16_t, kProductSlots> rank{};
    std::array<std::string, kProductSlots> prefix{};
};

// A sorted list of all live records (the three record lists of the index). Items are typed;
// their text is made only when asked for. The default list orders by date and has empty prefixes.
class RecordIndexList {
public:
    RecordIndexList() = default;
    explicit RecordIndexList(ProductOrder order) : order_(std::move(order)) {}

    std::size_t size() const { return items_.size(); }
    // nullptr outside the list. The pointer lasts until the list changes.
    const RecordItem* at(std::size_t position) const;
    // The item as prefix, "|", payload; "" outside the list.
    std::string itemText(std::size_t position) const;

    // These two take only records with product 0..511, minute 0..1439 and a day from 1000-01-01
    // to 9999-12-30, as every sound live record is.
    // Replaces every item and sorts them once.
    void assign(std::vector<RecordItem> items);
    // Takes the items of the date list (whose products all share one rank) in this list's order.
    void assignReordered(const RecordIndexList& byDate);
    // Places one item by binary search, after the items equal to it.
    void insert(const RecordItem& item);
    // How many items equal `item`, found by binary search.
    std::size_t count(const RecordItem& item) const;
    // Removes one item equal to `item`; false when there is none.
    bool removeOne(const RecordItem& item);
    // Where the last item equal to `item` stands, which is where insert put the newest of them;
    // nullopt when there is none.
    std::optional<std::size_t> lastPosition(const RecordItem& item) const;
    // The order of a catalogue changed only in products that have no items: the items keep
    // their places, and a later record of a changed product sorts by its new name or price.
    void setOrder(ProductOrder order) { order_ = std::move(order); }

private:
    // The whole order as one number; defined for the items fitsOrderKey accepts.
    std::uint64_t orderKey(const RecordItem& item) const;
    static bool fitsOrderKey(const RecordItem& item);

    ProductOrder order_;
    std::vector<RecordItem> items_;
};

} // namespace qinghe
