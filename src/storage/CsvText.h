#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// A table as a CSV file that Excel and WPS open with its Chinese text intact: UTF-8 behind a
// byte-order mark (without the mark both read the bytes in the local code page), cells separated
// by commas, every line ended by CRLF.
class CsvText {
public:
    CsvText();

    // One line of cells, each written as it is: numbers, and texts that went through csvTextCell.
    void addLine(const std::vector<std::string>& cells);
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// One line of cells added to `out`, as CsvText::addLine writes it.
void appendCsvLine(std::string& out, std::initializer_list<std::string_view> cells);

// A text as one cell: quoted when it holds a comma, a quote or a line break. A text that begins
// like a formula (=, +, -, @) gets an apostrophe in front, so that a spreadsheet shows it and
// never evaluates it: a product name must not run as a formula on the accountant's machine.
std::string csvTextCell(std::string_view text);

} // namespace qinghe
