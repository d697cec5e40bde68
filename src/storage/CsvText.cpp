/*
 * Builds CSV text. CsvText starts its buffer with a UTF-8 byte-order mark and appends comma-joined
 * lines, each ended by CRLF. csvTextCell prepares one text cell.
 */
#include "storage/CsvText.h"

namespace qinghe {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool looksLikeFormula(std::string_view text)
{
    // A leading '-' counts too: "-abc" becomes "'-abc".
    return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
}

template <typename Cells>
void appendLine(std::string& out, const Cells& cells)
{
    bool first = true;
    for (const auto& cell : cells) {
        if (!first)
            out += ',';
        out += cell;
        first = false;
    }
    out += kLineEnd;
}

} // namespace

CsvText::CsvText() : bytes_(kByteOrderMark) {}

void CsvText::addLine(const std::vector<std::string>& cells)
{
    appendLine(bytes_, cells);
}

void appendCsvLine(std::string& out, std::initializer_list<std::string_view> cells)
{
    appendLine(out, cells);
}

std::string csvTextCell(std::string_view text)
{
    std::string cell = looksLikeFormula(text) ? "'" + std::string(text) : std::string(text);
    // The apostrophe is added before quoting, so it ends up inside the quotes: =a,b becomes
    // "'=a,b".
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (const char c : cell) {
        // A quote is doubled: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace qinghe
