#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qinghe {

// Whole days counted from 1899-12-30 (day 0), the origin of the dates in the data files.
using DayNumber = std::int32_t;

// 9999-12-31 marks a deleted ledger slot and an empty saved row.
inline constexpr DayNumber kDeletionMarkDay = 2958465;

struct CivilDate {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
};

CivilDate civilFromDay(DayNumber day);
DayNumber dayFromCivil(int year, unsigned month, unsigned day);
bool isValidCivilDate(int year, unsigned month, unsigned day);

// The earliest and latest day a live ledger record may carry, 1000-01-01 and 9999-12-30. Every
// record loaded is checked against them, so they are constants rather than calendar sums.
constexpr DayNumber firstLedgerDay()
{
    return -328716;
}
constexpr DayNumber lastLedgerDay()
{
    return kDeletionMarkDay - 1;
}
// A date read from a file that a live record may carry: a whole day from 1000-01-01 to 9999-12-30.
// Inline: every record loaded is checked.
inline bool isLedgerDate(double storedDate)
{
    // The range test comes first and fails for NaN and the infinities, so the conversion to whole
    // days below is defined.
    return storedDate >= firstLedgerDay() && storedDate <= lastLedgerDay()
        && storedDate == static_cast<double>(static_cast<DayNumber>(storedDate));
}

// "yyyy年mm月dd日"
std::string chineseDateText(DayNumber day);
// "yyyy-mm-dd", the form spreadsheets read as a date.
std::string isoDateText(DayNumber day);
// Reads exactly "yyyy年mm月dd日" naming a real calendar day.
std::optional<DayNumber> parseChineseDate(std::string_view text);

// "yyyy", "yyyymm", "yyyymmdd" keys and their number values.
int yearValue(DayNumber day);
int monthValue(DayNumber day);
std::string dayKeyText(DayNumber day);

} // namespace qinghe
