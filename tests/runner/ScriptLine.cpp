/*
 * Turns script text into the values the runner works with: words, integers, day numbers and byte
 * strings. Any input that cannot be read throws a ScriptError with status 2 through `unreadable`,
 * so callers never receive a partial value.
 */
#include "ScriptLine.h"

#include <cctype>

namespace qinghe::scenario {

// Example: `say "a \"b\"" x` yields three words: say, then a "b" with the escapes removed, then x.
// Runs of blanks and trailing blanks add no empty word, but a quoted "" does add one. After a
// closing quote a new word begins at once, so "a"b gives the two words a and b.
std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        std::string word;
        if (line[at] == '"') {
            ++at;
            bool closed = false;
            while (at < line.size()) {
                const char c = line[at++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\'))
                    word += line[at++];
                else
                    word += c;
            }
            if (!closed)
                unreadable("unclosed quote");
        } else {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t')
                word += line[at++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

int number(const std::string& word)
{
    try {
        std::size_t used = 0;
        // `used` is the count of characters std::stoi consumed, which lets the check below refuse
        // trailing text.
        const int value = std::stoi(word, &used);
        // "12x" is refused here, while a sign is accepted ("+5", "-3"). An empty word or an
        // out-of-range value throws inside std::stoi, and the catch turns that into the same
        // unreadable line.
        if (used == word.size())
            return value;
    } catch (const std::exception&) {
    }
    unreadable("not a number: " + word);
}

DayNumber isoDay(const std::string& text)
{
    // The shape is checked before any field is read, so the fixed offsets 0, 5 and 8 below are
    // always inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        unreadable("bad date " + text);
    const int year = number(text.substr(0, 4));
    const int month = number(text.substr(5, 2));
    const int day = number(text.substr(8, 2));
    // Fields that are numbers but name no real day, such as month 13, are refused here rather than
    // passed on to `dayFromCivil`.
    if (!isValidCivilDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day)))
        unreadable("bad date " + text);
    return dayFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

std::vector<unsigned char> hexBytes(const std::string& hex)
{
    std::string digits;
    for (const char c : hex) {
        if (c == ' ')
            continue;
        // std::stoi would throw past the runner's own error for "zz", and read "-1" as a byte.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            unreadable("not a hex digit in " + hex);
        digits += c;
    }
    // Blanks are dropped before the digits are paired, so "0a ff" gives two bytes and "0 a" gives
    // one byte. An empty text gives no bytes.
    if (digits.size() % 2 != 0)
        unreadable("odd number of hex digits");
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

} // namespace qinghe::scenario
