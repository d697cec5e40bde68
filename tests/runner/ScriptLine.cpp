#include "ScriptLine.h"

namespace qinghe::scenario {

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

} // namespace qinghe::scenario
