/*
 * Converts day numbers to calendar dates and back through std::chrono. It formats days as Chinese,
 * ISO and key texts and parses the exact Chinese form back. Every format goes through
 * civilFromDay, so all of them agree on the same date.
 */
#include "storage/CalendarDate.h"

#include "platform/Platform.h"
#include "storage/NumberTexts.h"

#include <chrono>
#include <cmath>
#include <type_traits>

namespace qinghe {

// Day numbers pass between the clock and this code without conversion.
static_assert(std::is_same_v<DayNumber, decltype(LocalDateTime::day)>, "the clock counts days as DayNumber does");

namespace {

// Day 0 is 1899-12-30, so day 2 is 1900-01-01.
constexpr std::chrono::sys_days kOrigin{std::chrono::year{1899} / std::chrono::December / 30};

// Reads exactly count digits. A sign, a space or a text that is too short fails. On failure value
// may be partly written, and every caller then returns nullopt.
bool readDigits(std::string_view text, std::size_t at, std::size_t count, int& value)
{
    if (at + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool readLiteral(std::string_view text, std::size_t at, std::string_view literal)
{
    // substr stops at the end, so a text that is too short compares unequal rather than throwing.
    return text.substr(at, literal.size()) == literal;
}

} // namespace

CivilDate civilFromDay(DayNumber day)
{
    // Negative day numbers count back before the origin.
    const std::chrono::year_month_day ymd{kOrigin + std::chrono::days{day}};
    return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day())};
}

DayNumber dayFromCivil(int year, unsigned month, unsigned day)
{
    const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return static_cast<DayNumber>((date - kOrigin).count());
}

bool isValidCivilDate(int year, unsigned month, unsigned day)
{
    return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}.ok();
}

DayNumber firstLedgerDay()
{
    return dayFromCivil(1000, 1, 1);
}

DayNumber lastLedgerDay()
{
    return kDeletionMarkDay - 1;
}

bool isLedgerDate(double storedDate)
{
    return std::isfinite(storedDate) && storedDate == std::floor(storedDate) && storedDate >= firstLedgerDay()
        && storedDate <= lastLedgerDay();
}

std::string chineseDateText(DayNumber day)
{
    const CivilDate date = civilFromDay(day);
    return zeroPadded(date.year, 4) + "年" + zeroPadded(static_cast<int>(date.month), 2) + "月"
        + zeroPadded(static_cast<int>(date.day), 2) + "日";
}

std::string isoDateText(DayNumber day)
{
    const CivilDate date = civilFromDay(day);
    return zeroPadded(date.year, 4) + "-" + zeroPadded(static_cast<int>(date.month), 2) + "-"
        + zeroPadded(static_cast<int>(date.day), 2);
}

std::optional<DayNumber> parseChineseDate(std::string_view text)
{
    static constexpr std::string_view kYear = "年";
    static constexpr std::string_view kMonth = "月";
    static constexpr std::string_view kDay = "日";
    int year = 0;
    int month = 0;
    int day = 0;
    std::size_t at = 0;
    // The at += steps inside each condition move past the digits before the literal is checked.
    // For example, "2024年02月29日" passes every step.
    if (!readDigits(text, at, 4, year) || !readLiteral(text, at += 4, kYear))
        return std::nullopt;
    if (!readDigits(text, at += kYear.size(), 2, month) || !readLiteral(text, at += 2, kMonth))
        return std::nullopt;
    if (!readDigits(text, at += kMonth.size(), 2, day) || !readLiteral(text, at += 2, kDay))
        return std::nullopt;
    // Text after 日 is rejected.
    if (at + kDay.size() != text.size())
        return std::nullopt;
    // readDigits accepts "02月30日"; only this check rejects it before dayFromCivil.
    if (!isValidCivilDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day)))
        return std::nullopt;
    return dayFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

int yearValue(DayNumber day)
{
    return civilFromDay(day).year;
}

int monthValue(DayNumber day)
{
    const CivilDate date = civilFromDay(day);
    // For example, 2024-03 gives 202403.
    return date.year * 100 + static_cast<int>(date.month);
}

std::string dayKeyText(DayNumber day)
{
    const CivilDate date = civilFromDay(day);
    // For example, 2024-03-05 gives "20240305".
    return zeroPadded(date.year * 10000 + static_cast<int>(date.month) * 100 + static_cast<int>(date.day), 8);
}

} // namespace qinghe
