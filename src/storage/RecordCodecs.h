#pragma once

#include "storage/CalendarDate.h"
#include "storage/Currency.h"
#include "storage/PageRows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qinghe {

// ---- shuju.dat: one 12-byte record per sale or expense --------------------------------------
inline constexpr std::size_t kLedgerRecordSize = 12;

// The date a deleted record's slot holds: 9999-12-31 (kDeletionMarkDay), the day after the last
// a record can have. A blank row of the view-state file holds it too.
inline constexpr double kDeletionMarkDate = static_cast<double>(kDeletionMarkDay);

struct LedgerRecord {
    std::int16_t product = 0;
    std::int16_t minute = 0;
    double date = 0.0; // days since 1899-12-30
    bool operator==(const LedgerRecord&) const = default;
};

using LedgerRecordBytes = std::array<std::byte, kLedgerRecordSize>;
LedgerRecordBytes encodeLedgerRecord(const LedgerRecord& record);
LedgerRecord decodeLedgerRecord(std::span<const std::byte, kLedgerRecordSize> bytes);
// A live record the program could have written: product 1-511, minute 0-1439, a whole day from
// 1000-01-01 to 9999-12-30.
bool isSoundLiveRecord(const LedgerRecord& record);
// The most records the ledger file holds, live or deleted: the free-slot list numbers them with
// six digits.
inline constexpr std::int32_t kRecordCapacity = 999999;

// ---- set.dat: a 16-byte header read as single values, then 24-byte text records -------------
inline constexpr std::size_t kSettingsHeaderSize = 16;
inline constexpr std::size_t kSettingsRecordSize = 24;
inline constexpr std::size_t kLiveCountOffset = 0;
inline constexpr std::size_t kAllowRecordFlagOffset = 8;
inline constexpr std::size_t kAllowDeleteFlagOffset = 12;
inline constexpr int kAdminPasswordRecord = 2;
inline constexpr int kAccessPasswordRecord = 3;
inline constexpr int kWindowTitleRecord = 4;
// A settings text holds at most this many GBK bytes (24 less the 2-byte length).
inline constexpr std::size_t kSettingsTextLimit = 22;
// The text in a password record that means no password has been set.
inline constexpr std::string_view kPasswordNotSet = "fcbPIYD5210";

struct SettingsHeader {
    std::int32_t liveCount = 0;
    std::uint8_t reserved = 0;
    std::int32_t allowRecordFlag = 0;
    std::int32_t allowDeleteFlag = 0;
};

SettingsHeader decodeSettingsHeader(std::span<const std::byte, kSettingsHeaderSize> bytes);
std::array<std::byte, 4> encodeLiveCount(std::int32_t liveCount);
// The check box writes its value as 16 bits; start-up reads 32, so the upper half stays zero.
std::array<std::byte, 2> encodePermissionFlag(std::int16_t value);
// A stored flag counts as ticked only when it is exactly 1.
bool permissionAllowed(std::int32_t storedFlag);
constexpr std::size_t settingsRecordOffset(int record) { return static_cast<std::size_t>(record - 1) * kSettingsRecordSize; }

using SettingsRecordBytes = std::array<std::byte, kSettingsRecordSize>;
// nullopt: the text cannot be held (a character outside GBK, or more than 22 GBK bytes).
std::optional<SettingsRecordBytes> encodeSettingsText(std::string_view utf8);
// nullopt: the record is damaged (length beyond the field, or bytes that are not GBK).
std::optional<std::string> decodeSettingsText(std::span<const std::byte, kSettingsRecordSize> bytes);

// ---- sp.dat: one 64-byte record per catalogue slot ------------------------------------------
inline constexpr std::size_t kCatalogueRecordSize = 64;
inline constexpr std::size_t kProductNameLimit = 58;
inline constexpr int kCatalogueSlots = 511;

struct CatalogueEntry {
    std::string name; // empty = unused slot
    float price = 0.0F;
    bool operator==(const CatalogueEntry&) const = default;
};

using CatalogueRecordBytes = std::array<std::byte, kCatalogueRecordSize>;
std::optional<CatalogueRecordBytes> encodeCatalogueRecord(const CatalogueEntry& entry);
// nullopt: the record is damaged (name length beyond 58 bytes, a name that is not GBK, or a price
// that is not a finite number within the ten million yuan the catalogue editor allows).
std::optional<CatalogueEntry> decodeCatalogueRecord(std::span<const std::byte, kCatalogueRecordSize> bytes);

// ---- sjm.dat: 30 rows of 48 bytes, then a 34-byte tail --------------------------------------
inline constexpr std::size_t kViewRowSize = 48;
inline constexpr int kViewRows = kRowsPerPage;
inline constexpr std::size_t kViewRowTextLimit = 20;
inline constexpr std::size_t kViewTailOffset = kViewRowSize * kViewRows;
inline constexpr std::size_t kViewTailSize = 34;
inline constexpr std::size_t kViewStateFileSize = kViewTailOffset + kViewTailSize;
static_assert(kViewTailOffset == 1440, "the tail of the view-state file starts after 30 rows of 48 bytes");

struct ViewStateRow {
    LedgerRecord ledgerRow;  // minute -1 = empty ledger row
    std::string reportText;  // empty = empty report row
    std::int16_t reportNumber = 0;
    Currency reportAmount;
    std::int32_t reportCount = 0;
    bool operator==(const ViewStateRow&) const = default;
};

// A row that shows nothing in either table: minute -1 and the deletion mark's date, no text.
inline ViewStateRow emptyViewRow()
{
    ViewStateRow row;
    row.ledgerRow = LedgerRecord{0, -1, kDeletionMarkDate};
    return row;
}

using ViewStateRowBytes = std::array<std::byte, kViewRowSize>;
std::optional<ViewStateRowBytes> encodeViewStateRow(const ViewStateRow& row);
// A report text that is too long or not GBK reads as an empty report row.
ViewStateRow decodeViewStateRow(std::span<const std::byte, kViewRowSize> bytes);

struct ViewStateTail {
    std::int16_t ledgerPage = 0;
    std::array<std::int16_t, 4> reportPages{};
    std::int16_t reportKind = 0;
    std::array<std::int16_t, 5> sortDesc{};
    std::array<std::int16_t, 5> sortKey{};
    bool operator==(const ViewStateTail&) const = default;
};

using ViewStateTailBytes = std::array<std::byte, kViewTailSize>;
// The byte at tail offset 10 is never written; encoding leaves it zero.
ViewStateTailBytes encodeViewStateTail(const ViewStateTail& tail);
ViewStateTail decodeViewStateTail(std::span<const std::byte, kViewTailSize> bytes);

} // namespace qinghe
