// The scenario reader: the input is a script, read line by line into words and the values they
// spell. A line it cannot read must be refused as such, never end the runner another way.
#include "ScriptLine.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(script, line)) {
        std::vector<std::string> words;
        try {
            words = qinghe::scenario::splitWords(line);
        } catch (const qinghe::scenario::ScriptError&) {
            continue;
        }
        for (const std::string& word : words) {
            for (const auto& read : {+[](const std::string& w) { qinghe::scenario::number(w); },
                                     +[](const std::string& w) { qinghe::scenario::isoDay(w); },
                                     +[](const std::string& w) { qinghe::scenario::hexBytes(w); }}) {
                try {
                    read(word);
                } catch (const qinghe::scenario::ScriptError&) {
                }
            }
        }
    }
    return 0;
}
