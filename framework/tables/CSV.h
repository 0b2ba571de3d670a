#pragma once
// CSV: one parsed configuration table. The first row names the columns; rows whose first cell
// begins with "#" are comments and with "!" the column types; every other row with a first cell
// is a data row, kept in file order and under its first cell.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/tables/CsvParser.h"

namespace kesh {

class TextAsset;

// The column layout shared by every row of one table: which header names a readable column.
struct CSVRowLayout {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Readable headers in first-appearance order (commented-out columns left out).
    std::vector<std::string> keys;
    // Header to column position; for a repeated header the later column.
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> columnOf;
};

// One data row: its key (the raw first cell) and one cell per header position.
class CSVRow {
public:
    CSVRow() = default;
    CSVRow(std::shared_ptr<const CSVRowLayout> layout, std::string key, std::vector<std::string> cells)
        : layout(std::move(layout)), key(std::move(key)), cells(std::move(cells)) {}

    const std::string& Key() const { return key; }
    // The cell under a header, or null when the row has no such column.
    const std::string* Find(std::string_view header) const;
    std::string* Find(std::string_view header);
    bool Has(std::string_view header) const { return Find(header) != nullptr; }
    // The readable headers, in header order.
    const std::vector<std::string>& Keys() const;
    // Cells by header position, commented-out columns included.
    const std::vector<std::string>& Cells() const { return cells; }

private:
    std::shared_ptr<const CSVRowLayout> layout;
    std::string key;
    std::vector<std::string> cells;
};

class CSV {
public:
    // The characters that force quoting when a cell is written back.
    static constexpr std::array<char, 5> quotedChars{',', ';', '\n', '\r', '"'};

    CSV() = default;
    // Named after the resource; its text is the content.
    explicit CSV(const TextAsset& asset);
    CSV(std::string assetName, std::string content);

    // Builds the table from the text; problems are logged and leave the rows read so far. Each
    // message names the file, the line and the column: a missing header line, an unclosed quote
    // and too few header cells are content errors; a row longer or shorter than the header and a
    // cell that does not read as its column's type are warnings, and the row still loads.
    void Init(std::string_view text);
    // Builds from the resource's text without touching the name and content.
    void Init(const TextAsset& asset);

    const std::string& Content() const { return content; }
    const std::string& AssetName() const { return assetName; }
    // Key to the position in LineDatas of the row kept under it (the later of two equal keys).
    const std::unordered_map<std::string, size_t>& Datas() const { return _csvDatas; }
    // Every data row in file order, repeated keys included.
    const std::vector<CSVRow>& LineDatas() const { return _csvLineDatas; }
    size_t Count() const { return _csvLineDatas.size(); }
    const std::vector<std::string>& Headers() const { return _headers; }
    const std::optional<std::vector<std::string>>& Comments() const { return _comments; }
    const std::optional<std::vector<std::string>>& HeaderTypes() const { return _headerTypes; }
    const std::map<std::string, std::string>& HeaderTypeData() const { return _headerTypeDatas; }

    const CSVRow* GetLineText(std::string_view key) const;
    const CSVRow* GetLineText(int key) const;
    // The cell of a row under a header; the empty text when either is missing.
    const std::string& GetValueByLineAndRow(std::string_view key, std::string_view header) const;
    const std::string& GetValueByLineAndRow(int key, std::string_view header) const;
    // The row at a position of the file order, or null outside 0 .. Count - 1.
    const CSVRow* GetDataByLine(size_t index) const;
    // The first row whose cells under the headers equal the values (as many values as headers).
    const CSVRow* FindLine(std::string_view header, std::string_view value) const;
    const CSVRow* FindLine(const std::vector<std::string>& headers, const std::vector<std::string>& values) const;

    // The cells without the empty ones; a cell of blanks stays.
    static std::vector<std::string> CheckRemoveBlank(const std::vector<std::string>& cells);
    // Cells are separated by commas whatever separator is passed.
    static CsvRows ParseCSV(std::string_view text, char separator = ',');
    static bool HasIllegalSymbol(std::string_view value);
    // The value quoted (inner quotes doubled) when it holds a character of quotedChars.
    static std::string ToCSVString(std::string_view value);

private:
    void Clear();
    void AddDataRow(std::vector<std::string>& cells);

    std::string content;
    std::string assetName;
    std::string source;  // the file, for messages (the name when there is none)
    std::unordered_map<std::string, size_t> _csvDatas;
    std::vector<CSVRow> _csvLineDatas;
    std::map<std::string, std::string> _headerTypeDatas;
    std::vector<std::string> _headers;
    std::optional<std::vector<std::string>> _comments;
    std::optional<std::vector<std::string>> _headerTypes;
    std::shared_ptr<const CSVRowLayout> layout;
};

}  // namespace kesh
