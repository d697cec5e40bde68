#pragma once

#include <optional>
#include <string>

namespace qinghe::scenario {

// "Form1.Labrq(3).Caption" -> form "Form1", item "Labrq(3)", property "Caption".
struct QualifiedName {
    std::string form;
    std::string item;
    std::string property;
};
QualifiedName splitQualifiedName(const std::string& name);

// "Records(12)" -> base "Records", index 12; "LiveCount" -> base "LiveCount", no index.
struct IndexedName {
    std::string base;
    std::optional<int> index;
};
IndexedName splitIndex(const std::string& item);

inline std::string flagText(bool value)
{
    return value ? "True" : "False";
}

} // namespace qinghe::scenario
