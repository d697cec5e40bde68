/*
 * Reads the entry panel's date, time and quantity boxes into a day number, a minute of the day and
 * a count, returning either the value or the message to show. Blanks around each text are trimmed
 * first. typedDateParts splits a date by its shape into year, month and day, and readTypedDate
 * checks that they name a real calendar day. readEntryMoment then checks the ledger's day range
 * and reads the time. The boxes' opening texts come from the current local date and minute.
 */
#include "ledger/EntryFields.h"

#include "ledger/EntryTexts.h"
#include "storage/NumberTexts.h"
#include "storage/RecordCodecs.h"

#include <charconv>
#include <vector>

namespace qinghe {

namespace {

// Empty text counts as not digits, so an empty part or box is refused rather than read as zero.
bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Callers pass only checked runs of one to four digits, which always fit an int.
int numberOf(std::string_view digits)
{
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The parts of `text` between separators; nullopt unless every part is one to four digits.
std::optional<std::vector<std::string_view>> digitGroups(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    // Splits at every separator, so "3--8" yields an empty middle part that the check below
    // refuses; text without the separator yields one part.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + separator.size();
    }
    for (const std::string_view part : parts)
        if (!allDigits(part) || part.size() > 4)
            return std::nullopt;
    return parts;
}

struct TypedDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

std::optional<TypedDate> typedDateParts(std::string_view text, int thisYear)
{
    // Eight digits read as yyyymmdd: 20250308 gives 2025, 3 and 8.
    if (text.size() == 8 && allDigits(text))
        return TypedDate{numberOf(text.substr(0, 4)), numberOf(text.substr(4, 2)), numberOf(text.substr(6, 2))};
    if (text.ends_with("日")) {
        text.remove_suffix(std::string_view("日").size());
        const std::size_t yearEnd = text.find("年");
        const std::size_t monthEnd = text.find("月");
        // The year must be exactly the four bytes before 年, and 月 must follow it.
        if (yearEnd != 4 || monthEnd == std::string_view::npos || monthEnd < yearEnd)
            return std::nullopt;
        const std::size_t monthStart = yearEnd + std::string_view("年").size();
        const std::string_view year = text.substr(0, yearEnd);
        const std::string_view month = text.substr(monthStart, monthEnd - monthStart);
        const std::string_view day = text.substr(monthEnd + std::string_view("月").size());
        if (!allDigits(year) || !allDigits(month) || !allDigits(day) || month.size() > 2 || day.size() > 2)
            return std::nullopt;
        return TypedDate{numberOf(year), numberOf(month), numberOf(day)};
    }
    // "-" is tried first, then "/"; under the wrong separator a text stays one part with a
    // non-digit and is skipped. Two parts take the year from today: 03/08 with today in 2025 gives
    // 2025, 3, 8.
    for (const std::string_view separator : {std::string_view("-"), std::string_view("/")}) {
        const std::optional<std::vector<std::string_view>> parts = digitGroups(text, separator);
        if (!parts)
            continue;
        const std::vector<std::string_view>& p = *parts;
        if (p.size() == 3 && p[0].size() == 4 && p[1].size() <= 2 && p[2].size() <= 2)
            return TypedDate{numberOf(p[0]), numberOf(p[1]), numberOf(p[2])};
        if (p.size() == 2 && p[0].size() <= 2 && p[1].size() <= 2)
            return TypedDate{thisYear, numberOf(p[0]), numberOf(p[1])};
    }
    return std::nullopt;
}

std::optional<std::int16_t> typedTime(std::string_view text)
{
    std::string hours;
    std::string minutes;
    // An ASCII or full-width colon splits hours from minutes at its first occurrence.
    for (const std::string_view colon : {std::string_view(":"), std::string_view("：")}) {
        const std::size_t at = text.find(colon);
        if (at == std::string_view::npos)
            continue;
        hours = std::string(text.substr(0, at));
        minutes = std::string(text.substr(at + colon.size()));
        break;
    }
    // Without a colon, three or four characters split before the last two: 905 gives 9 and 05.
    if (hours.empty() && minutes.empty() && (text.size() == 3 || text.size() == 4)) {
        hours = std::string(text.substr(0, text.size() - 2));
        minutes = std::string(text.substr(text.size() - 2));
    }
    // Minutes must be exactly two digits; the rebuilt text, such as "09:05" from 905, goes to
    // parseTimeOfDay for its value.
    if (!allDigits(hours) || hours.size() > 2 || !allDigits(minutes) || minutes.size() != 2)
        return std::nullopt;
    return parseTimeOfDay(zeroPadded(numberOf(hours), 2) + ":" + minutes);
}

} // namespace

std::string_view withoutOuterBlanks(std::string_view text)
{
    // Only ASCII spaces are trimmed; tabs and full-width blanks stay.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string entryDateText(const LocalDateTime& now)
{
    return chineseDateText(now.day);
}

std::string entryTimeText(const LocalDateTime& now)
{
    return MinutesToTime(now.minute);
}

std::variant<DayNumber, std::string> readTypedDate(std::string_view text, DayNumber today)
{
    const std::optional<TypedDate> typed = typedDateParts(withoutOuterBlanks(text), civilFromDay(today).year);
    if (!typed)
        return std::string(texts::kBadEntryDate);
    // Month is range-checked before the unsigned casts. An impossible date is echoed back:
    // 2025/2/30 gives "2025年02月30日" followed by kDateDoesNotExist.
    if (typed->month < 1 || typed->month > 12 || typed->day < 1
        || !isValidCivilDate(typed->year, static_cast<unsigned>(typed->month), static_cast<unsigned>(typed->day)))
        return zeroPadded(typed->year, 4) + "年" + zeroPadded(typed->month, 2) + "月" + zeroPadded(typed->day, 2) + "日"
            + std::string(texts::kDateDoesNotExist);
    return dayFromCivil(typed->year, static_cast<unsigned>(typed->month), static_cast<unsigned>(typed->day));
}

std::variant<EntryMoment, std::string> readEntryMoment(std::string_view dateText, std::string_view timeText,
                                                       DayNumber today)
{
    const std::variant<DayNumber, std::string> day = readTypedDate(dateText, today);
    if (const std::string* refusal = std::get_if<std::string>(&day))
        return *refusal;
    const DayNumber read = std::get<DayNumber>(day);
    // The range is checked only once the date exists, so a nonexistent date names itself before
    // the range message.
    if (read < firstLedgerDay() || read > lastLedgerDay())
        return std::string(texts::kEntryDateOutOfRange);
    const std::optional<std::int16_t> minute = typedTime(withoutOuterBlanks(timeText));
    if (!minute)
        return std::string(texts::kBadEntryTime);
    return EntryMoment{read, *minute};
}

std::optional<int> readEntryQuantity(std::string_view text)
{
    text = withoutOuterBlanks(text);
    // At most two digits, then 1 to kMaxEntryQuantity: "0" is refused, and " 5 " gives 5.
    if (!allDigits(text) || text.size() > 2)
        return std::nullopt;
    const int quantity = numberOf(text);
    if (quantity < 1 || quantity > kMaxEntryQuantity)
        return std::nullopt;
    return quantity;
}

} // namespace qinghe
