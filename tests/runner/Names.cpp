/*
 * Splits script names into parts: a dotted name into form, item and an optional property, and an
 * item into a base and an optional parenthesised index. Malformed input goes to unreadable.
 */
#include "Names.h"

#include "ScriptLine.h"

namespace qinghe::scenario {

QualifiedName splitQualifiedName(const std::string& name)
{
    const std::size_t firstDot = name.find('.');
    if (firstDot == std::string::npos)
        unreadable("not a qualified name: " + name);
    QualifiedName parts;
    parts.form = name.substr(0, firstDot);
    const std::size_t secondDot = name.find('.', firstDot + 1);
    // With no second dot the item runs to the end, so "Form1.Records" gives item "Records" and an
    // empty property.
    parts.item = name.substr(firstDot + 1, secondDot == std::string::npos ? std::string::npos : secondDot - firstDot - 1);
    if (secondDot != std::string::npos)
        parts.property = name.substr(secondDot + 1);
    return parts;
}

IndexedName splitIndex(const std::string& item)
{
    const std::size_t open = item.find('(');
    if (open == std::string::npos || item.back() != ')')
        return {item, std::nullopt};
    const std::string digits = item.substr(open + 1, item.size() - open - 2);
    // Only digits and minus may sit between the brackets, so "(-2)" reads as index -2.
    if (digits.empty() || digits.find_first_not_of("0123456789-") != std::string::npos)
        unreadable("bad index in " + item);
    return {item.substr(0, open), std::stoi(digits)};
}

} // namespace qinghe::scenario
