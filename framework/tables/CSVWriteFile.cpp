/*
 * Edits a private copy of a table's rows and turns it back into CSV text. The rows sit in a vector
 * in file order, and a map holds the position of the row kept under each key, so adding or
 * removing a row must be followed by IndexRows, while a cell change leaves positions alone.
 * GetResultString puts the header, comment and type rows in front of the data and sends every line
 * through QuotedLine.
 */
#include "framework/tables/CSVWriteFile.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "framework/tables/CSVConfig.h"

namespace kesh {

const CSVRow* CSVWriteFile::Rows::Find(std::string_view key) const {
    auto it = keyed.find(std::string(key));
    return it == keyed.end() ? nullptr : &lines[it->second];
}

CSVRow* CSVWriteFile::Rows::Find(std::string_view key) {
    // Casting const away is sound here because this overload runs only on a non-const Rows, whose
    // lines are therefore writable.
    return const_cast<CSVRow*>(static_cast<const Rows*>(this)->Find(key));
}

CSVWriteFile::CSVWriteFile(const CSV& csv)
    : headers(csv.Headers()), comments(csv.Comments()), headerTypes(csv.HeaderTypes()) {
    _csvDatas.lines = csv.LineDatas();
    _csvDatas.keyed = csv.Datas();
}

bool CSVWriteFile::ChangeCellValue(std::string_view key, std::string_view header, std::string_view value) {
    return ChangeCsvCellValue(_csvDatas, key, header, value);
}

bool CSVWriteFile::AddLine(std::string_view afterKey, const std::map<std::string, std::string>& cells) {
    CSVRow row = BaseConfig::RowOf(headers, cells);
    // A first cell beginning with "#" or "!" would read back as a comment or type row.
    const std::string& key = row.Key();
    // The first matching reason wins, and a null result means the key is accepted.
    const char* why = key.empty()                                     ? "is empty"
                      : _csvDatas.keyed.contains(key)                 ? "is taken"
                      : key.starts_with('#') || key.starts_with('!') ? "would read as a comment or type row"
                                                                       : nullptr;
    if (why) {
        Debug::LogError("CSVWriteFile: no row added, the key \"" + key + "\" " + why);
        return false;
    }
    // With rows a, b, c, adding after "a" inserts at 1 and gives a, new, b, c; an unknown afterKey
    // leaves the position at 3, the end.
    size_t at = _csvDatas.lines.size();
    auto after = _csvDatas.keyed.find(std::string(afterKey));
    if (after != _csvDatas.keyed.end()) at = after->second + 1;
    _csvDatas.lines.insert(_csvDatas.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    // Each row behind the insertion moved by one, so the stored positions must be rebuilt before
    // the next lookup.
    IndexRows();
    return true;
}

bool CSVWriteFile::RemoveLine(std::string_view key) {
    size_t before = _csvDatas.lines.size();
    // Compares the rows' own keys instead of using the map, which knows just one row of a repeated
    // key.
    std::erase_if(_csvDatas.lines, [&](const CSVRow& row) { return row.Key() == key; });
    if (_csvDatas.lines.size() == before) return false;
    IndexRows();
    return true;
}

void CSVWriteFile::IndexRows() {
    _csvDatas.keyed.clear();
    // Assignment lets a later row overwrite an earlier one with an equal key, the same choice
    // CSV::Datas makes.
    for (size_t i = 0; i < _csvDatas.lines.size(); ++i) _csvDatas.keyed[_csvDatas.lines[i].Key()] = i;
}

const std::string* CSVWriteFile::GetCsvCellValue(const Rows& rows, std::string_view key, std::string_view header) {
    const CSVRow* row = rows.Find(key);
    return row ? row->Find(header) : nullptr;
}

bool CSVWriteFile::ChangeCsvCellValue(Rows& rows, std::string_view key, std::string_view header,
                                      std::string_view value) {
    CSVRow* row = rows.Find(key);
    std::string* cell = row ? row->Find(header) : nullptr;
    if (!cell) return false;
    *cell = std::string(value);
    return true;
}

std::string CSVWriteFile::ToCSVLine(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) line += ',';
        line += cells[i];
    }
    return line;
}

namespace {
std::string Quoted(std::string_view value) {
    std::string quoted = "\"";
    for (char c : value) {
        // An inner quote is written twice, so a"b becomes "a""b".
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}
}  // namespace

// A marker goes before the first cell before quoting, so a quoted first cell keeps it inside.
std::string CSVWriteFile::QuotedLine(std::vector<std::string> cells, std::string_view marker, bool quoteFirst) {
    if (!marker.empty()) {
        // A row without cells still gets one, so its marker is written and the line reads "#" or
        // "!".
        if (cells.empty()) cells.emplace_back();
        cells.front().insert(0, marker);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        // For the cells {"x,y", "z"} and the marker "#", the first becomes #x,y and is then quoted
        // whole, giving "#x,y",z.
        bool quote = (i == 0 && quoteFirst) || CSV::HasIllegalSymbol(cells[i]);
        if (quote) cells[i] = Quoted(cells[i]);
    }
    return ToCSVLine(cells);
}

std::string CSVWriteFile::GetResultString() const {
    std::vector<std::string> lines;
    // A first header that itself begins with a byte-order mark is quoted so that reading does
    // not take the mark for the file's own.
    bool markedHeader = !headers.empty() && headers.front().starts_with("\xEF\xBB\xBF");
    lines.push_back(QuotedLine(headers, {}, markedHeader));
    if (comments) lines.push_back(QuotedLine(*comments, "#"));
    if (headerTypes) lines.push_back(QuotedLine(*headerTypes, "!"));
    // Cells() includes the commented-out columns, so their contents survive the rewrite.
    for (const CSVRow& row : _csvDatas.lines) lines.push_back(QuotedLine(row.Cells()));
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace kesh
