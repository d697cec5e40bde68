#pragma once

#include "storage/CalendarDate.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace qinghe::scenario {

// A line the runner cannot read (exit status 2) or an expectation that failed (exit status 1).
struct ScriptError : std::runtime_error {
    ScriptError(int status, const std::string& what) : std::runtime_error(what), status(status) {}
    int status;
};

[[noreturn]] inline void unreadable(const std::string& why)
{
    throw ScriptError(2, why);
}

// Splits a line into words: blanks separate, double quotes hold blanks, \" and \\ inside quotes.
std::vector<std::string> splitWords(const std::string& line);

// The values a word spells; a word that spells none is an unreadable line.
int number(const std::string& word);
// "yyyy-mm-dd" as a day number.
DayNumber isoDay(const std::string& text);
// Pairs of hex digits, blanks allowed between them.
std::vector<unsigned char> hexBytes(const std::string& hex);

} // namespace qinghe::scenario
