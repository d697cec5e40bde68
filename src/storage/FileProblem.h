#pragma once

#include <string>

namespace qinghe {

// Why a data file cannot be used as it is.
struct FileProblem {
    // Shown when the start is refused.
    std::string message;
    // What was found, in a sentence, when the file is damaged and a sound backup copy may stand in
    // for it; empty when a copy would not help.
    std::string found;
};

} // namespace qinghe
