#include "storage/CsvText.h"

namespace qinghe {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool looksLikeFormula(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
}

} // namespace

CsvText::CsvText() : bytes_(kByteOrderMark) {}

void CsvText::addLine(const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            bytes_ += ',';
        bytes_ += cells[i];
    }
    bytes_ += kLineEnd;
}

std::string csvTextCell(std::string_view text)
{
    std::string cell = looksLikeFormula(text) ? "'" + std::string(text) : std::string(text);
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (const char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace qinghe
