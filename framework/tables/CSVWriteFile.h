#pragma once
// CSVWriteFile: edits cells of a loaded table on its own copy of the rows and writes the whole
// table back as CSV text that reads back to the same table.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/tables/CSV.h"

namespace kesh {

class CSVWriteFile {
public:
    // The copied rows in file order, with the position of the row kept under each key.
    struct Rows {
        std::vector<CSVRow> lines;
        std::unordered_map<std::string, size_t> keyed;
        const CSVRow* Find(std::string_view key) const;
        CSVRow* Find(std::string_view key);
    };

    explicit CSVWriteFile(const CSV& csv);

    // Changes a cell of the row kept under the key; false (and nothing created) when the row or
    // the column is missing.
    bool ChangeCellValue(std::string_view key, std::string_view header, std::string_view value);
    // Adds a row of the cells (columns left out stay empty) after the row kept under `afterKey`,
    // or at the end when there is none. Refused, with an error, for a key (the first column's
    // cell) that is empty, already has a row, or begins with "#" or "!".
    bool AddLine(std::string_view afterKey, const std::map<std::string, std::string>& cells);
    // Removes every row under the key; false when there is none.
    bool RemoveLine(std::string_view key);
    // Headers, the comment row ("#"), the type row ("!"), then every row in file order, joined by
    // "\n"; cells that need it are quoted.
    std::string GetResultString() const;

    // The cells joined by ",", as they are.
    static std::string ToCSVLine(const std::vector<std::string>& cells);
    static const std::string* GetCsvCellValue(const Rows& rows, std::string_view key, std::string_view header);
    static bool ChangeCsvCellValue(Rows& rows, std::string_view key, std::string_view header, std::string_view value);

    const Rows& Datas() const { return _csvDatas; }

private:
    void IndexRows();
    static std::string QuotedLine(std::vector<std::string> cells, std::string_view marker = {},
                                  bool quoteFirst = false);

    Rows _csvDatas;
    // What the writer needs of the table it was made from.
    std::vector<std::string> headers;
    std::optional<std::vector<std::string>> comments;
    std::optional<std::vector<std::string>> headerTypes;
};

}  // namespace kesh
