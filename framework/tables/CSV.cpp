/*
 * Turns the text of a CSV table into rows that can be found by key, by position or by cell value.
 * Init clears the table, checks the header line, builds the column layout the rows share, sorts
 * the remaining lines into comments, types and data, and last compares the data with the types.
 * AddDataRow stores a row and maps its key to its index. Lookups return pointers and references
 * into the table, so they must not be kept across another Init. A bad header line leaves no rows,
 * while a bad cell only brings a warning.
 */
#include "framework/tables/CSV.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "framework/tables/ConfigUtil.h"

namespace kesh {

namespace {
// Lets the lookups return a reference even when nothing is found.
const std::string emptyText;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Whether a cell holds a value of a type the type row names; other types are not checked.
bool CellFits(std::string_view type, const std::string& cell) {
    if (cell.empty()) return true;  // an empty cell reads as the default
    if (type == "int") return ConfigUtil::TryParseInt(cell).has_value();
    if (type == "float") return ConfigUtil::TryParseFloat(cell).has_value();
    if (type == "bool") {
        // Folds ASCII capitals only, so TRUE and False pass while yes does not.
        std::string lower = cell;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return lower == "0" || lower == "1" || lower == "true" || lower == "false";
    }
    return true;
}
}  // namespace

// The index is within the row because AddDataRow sizes the cells to the header count and the
// layout holds only header positions. Null means there is no such column, which differs from an
// empty cell.
const std::string* CSVRow::Find(std::string_view header) const {
    if (!layout) return nullptr;
    auto it = layout->columnOf.find(header);
    return it == layout->columnOf.end() ? nullptr : &cells[it->second];
}

std::string* CSVRow::Find(std::string_view header) {
    // Casting const away is allowed here because this overload runs only on a row that is not
    // const.
    return const_cast<std::string*>(static_cast<const CSVRow*>(this)->Find(header));
}

// Commented-out columns are missing from this list, so it can be shorter than the row.
const std::vector<std::string>& CSVRow::Keys() const {
    static const std::vector<std::string> none;
    return layout ? layout->keys : none;
}

CSV::CSV(const TextAsset& asset) : content(asset.text), assetName(asset.name) {
    // The resolved path is used only to name the table in messages; without one the asset name
    // stands in.
    std::string file = asset.resourcePath.empty() ? std::string() : Resources::FindFile(asset.resourcePath, TextAsset::StaticType());
    source = file.empty() ? assetName : file;
    Init(content);
}

CSV::CSV(std::string assetName_, std::string content_)
    : content(std::move(content_)), assetName(std::move(assetName_)), source(assetName) {
    Init(content);
}

void CSV::Init(const TextAsset& asset) { Init(asset.text); }

// Must leave content, assetName and source alone: the constructors pass Init a view of content,
// and Init clears before it reads that view.
void CSV::Clear() {
    _csvDatas.clear();
    _csvLineDatas.clear();
    _headerTypeDatas.clear();
    _headers.clear();
    _comments.reset();
    _headerTypes.reset();
    layout.reset();
}

void CSV::Init(std::string_view text) {
    Clear();
    if (text.size() < 3) {
        Debug::LogError("【CSV信息】表结构错误:" + assetName);
        return;
    }
    if (text.substr(0, 3) == byteOrderMark) {
        text.remove_prefix(3);
        Debug::Log("【CSV信息】文件" + assetName + "含有BOM文件头，已自动去除！");
    }
    CsvParseInfo info;
    CsvRows rows = CsvParser::Parse(text, info);
    const std::string& file = source.empty() ? assetName : source;
    // Builds the start of a message, such as items.csv:4: column 2:. The row is an index into rows
    // and is turned into a line of the file through rowLines; the column is counted from 1, so
    // callers add 1 to their index.
    auto at = [&](size_t row, size_t column) {
        return file + ":" + std::to_string(row < info.rowLines.size() ? info.rowLines[row] : 0) + ": column " + std::to_string(column) + ": ";
    };
    // Zero means no quote was left open. The error does not stop the load; the rows that were
    // parsed are still read.
    if (info.openQuoteLine)
        ContentReader::ReportError(file + ":" + std::to_string(info.openQuoteLine) + ": column " + std::to_string(info.openQuoteColumn) +
                                   ": the quote opened here is never closed; the rest of the file is read as one cell");
    if (!rows.empty()) _headers = CheckRemoveBlank(rows.front());
    // Without any rows _headers stays empty and the method returns here, so the code below can use
    // rows.front() and rows.size() - 1.
    if (_headers.size() < 2) {
        _headers.clear();
        Debug::LogError("【CSV错误】" + assetName + "不是正确的csv文件！CSV文件必须包含至少两列！");
        ContentReader::ReportError(file + ":1: the header line needs at least two column names");
        return;
    }
    // A first line of values is a table whose header line is missing: its rows would be read
    // under headers made of data.
    for (size_t c = 0; c < rows.front().size(); ++c) {
        const std::string& cell = rows.front()[c];
        // A first line like 1001,Sword,5 is rejected at its first cell, because 1001 reads as a
        // number.
        if (ConfigUtil::TryParseFloat(cell)) {
            _headers.clear();
            ContentReader::ReportError(at(0, c + 1) + "the header line is missing (its cell \"" + cell +
                                       "\" is a value, not a column name); no rows are read");
            return;
        }
    }
    // Width of the header line as written, against which the width of each later row is judged.
    const size_t headerCells = rows.front().size();

    auto built = std::make_shared<CSVRowLayout>();
    for (size_t i = 0; i < _headers.size(); ++i) {
        const std::string& header = _headers[i];
        if (header.front() == '#') continue;  // a commented-out column keeps its position only
        // A repeated header leads to its last column and is listed once: id,hp,hp maps hp to 2 and
        // gives the keys id and hp.
        auto [it, added] = built->columnOf.try_emplace(header, i);
        if (added)
            built->keys.push_back(header);
        else
            it->second = i;
    }
    layout = std::move(built);

    std::optional<std::vector<std::string>> typeRow;
    _csvLineDatas.reserve(rows.size() - 1);
    _csvDatas.reserve(rows.size() - 1);
    std::vector<size_t> dataRows;  // positions in `rows` of the rows kept as data
    for (size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string>& cells = rows[r];
        // A row without a first cell has no key and is skipped silently. The test also makes the
        // front() calls on that cell valid below.
        if (cells.empty() || cells.front().empty()) continue;
        if (cells.size() > headerCells) {
            // Warns once, at the first extra cell that holds something. With three headers,
            // a,b,c,, passes quietly, while a,b,c,,x is reported at column 5.
            for (size_t c = headerCells; c < cells.size(); ++c)
                if (!cells[c].empty()) {
                    Debug::LogWarning(at(r, c + 1) + "the row has " + std::to_string(cells.size()) + " cells, its header " +
                                      std::to_string(headerCells) + "; the cells past the header are ignored");
                    break;
                }
        } else if (cells.size() < headerCells && cells.front().front() != '#' && cells.front().front() != '!') {
            Debug::LogWarning(at(r, cells.size() + 1) + "the row has " + std::to_string(cells.size()) + " cells, its header " +
                              std::to_string(headerCells) + "; the missing cells read as empty");
        }
        char marker = cells.front().front();
        if (marker == '#' || marker == '!') {
            // The first row marked # becomes the comments and the first marked ! the types; later
            // ones of either kind are dropped and never become data.
            auto& kept = marker == '#' ? _comments : typeRow;
            if (kept) continue;
            // Removes the marker so that !int leaves the type int for the first column.
            cells.front().erase(0, 1);
            kept = CheckRemoveBlank(cells);
            continue;
        }
        // Recorded in step with AddDataRow, so dataRows[d] is the source row of _csvLineDatas[d]
        // when the type check needs a line number.
        dataRows.push_back(r);
        AddDataRow(cells);
    }

    if (!typeRow) return;
    _headerTypes.emplace();
    for (size_t i = 0; i < _headers.size(); ++i) {
        // Columns past the end of the type row count as string, which CellFits does not check.
        bool given = i < typeRow->size() && !(*typeRow)[i].empty();
        _headerTypes->push_back(given ? (*typeRow)[i] : "string");
    }
    for (size_t i = 0; i < _headers.size(); ++i) {
        // try_emplace keeps the first type of a repeated header and reports the repeat.
        if (!_headerTypeDatas.try_emplace(_headers[i], (*_headerTypes)[i]).second)
            Debug::LogError("文件" + assetName + "有key重复:" + _headers[i]);
    }
    // A cell that does not read as its column's type: the row loads, the cell reads as the default.
    for (size_t d = 0; d < dataRows.size() && d < _csvLineDatas.size(); ++d) {
        const std::vector<std::string>& cells = _csvLineDatas[d].Cells();
        for (size_t c = 0; c < cells.size() && c < _headerTypes->size(); ++c)
            if (!CellFits((*_headerTypes)[c], cells[c]))
                Debug::LogWarning(at(dataRows[d], c + 1) + "\"" + cells[c] + "\" under " + _headers[c] + " is not of type " + (*_headerTypes)[c] +
                                  "; it reads as the default");
    }
}

void CSV::AddDataRow(std::vector<std::string>& cells) {
    // Copied before the cells are moved into the row at the end.
    std::string key = cells.front();
    cells.resize(_headers.size());  // short rows read as empty cells, extra cells are ignored
    // Maps the key to the index the new row is about to get, so this must run before emplace_back.
    auto [it, added] = _csvDatas.try_emplace(key, _csvLineDatas.size());
    if (!added) {
        Debug::LogError(assetName + "表里有数据重复，重复值为" + key + "，请检查.");
        // The later row takes over the key, but the earlier one stays in the list and can still be
        // reached by position or by FindLine.
        it->second = _csvLineDatas.size();
    }
    _csvLineDatas.emplace_back(layout, std::move(key), std::move(cells));
}

const CSVRow* CSV::GetLineText(std::string_view key) const {
    auto it = _csvDatas.find(std::string(key));
    return it == _csvDatas.end() ? nullptr : &_csvLineDatas[it->second];
}

// The number is matched as decimal text: 7 finds the key 7 but not 007.
const CSVRow* CSV::GetLineText(int key) const { return GetLineText(std::to_string(key)); }

// An unknown key, an unknown header and an empty cell all give the empty text; use GetLineText or
// Find to tell them apart.
const std::string& CSV::GetValueByLineAndRow(std::string_view key, std::string_view header) const {
    const CSVRow* row = GetLineText(key);
    const std::string* cell = row ? row->Find(header) : nullptr;
    return cell ? *cell : emptyText;
}

const std::string& CSV::GetValueByLineAndRow(int key, std::string_view header) const {
    // The temporary key text may go at the end of the call, since the result refers to a cell or
    // to emptyText, not to the key.
    return GetValueByLineAndRow(std::to_string(key), header);
}

// Counts data rows only, so 0 is the first row after the header, comment and type lines; past the
// end gives null.
const CSVRow* CSV::GetDataByLine(size_t index) const {
    return index < _csvLineDatas.size() ? &_csvLineDatas[index] : nullptr;
}

// Scans in file order and returns the first match, whereas GetLineText returns the last row of a
// repeated key.
const CSVRow* CSV::FindLine(std::string_view header, std::string_view value) const {
    for (const CSVRow& row : _csvLineDatas) {
        const std::string* cell = row.Find(header);
        if (cell && *cell == value) return &row;
    }
    return nullptr;
}

// A row must match every pair. Lists of different lengths give null, and two empty lists match the
// first row.
const CSVRow* CSV::FindLine(const std::vector<std::string>& headers, const std::vector<std::string>& values) const {
    if (headers.size() != values.size()) return nullptr;
    for (const CSVRow& row : _csvLineDatas) {
        bool all = true;
        for (size_t i = 0; i < headers.size() && all; ++i) {
            const std::string* cell = row.Find(headers[i]);
            all = cell && *cell == values[i];
        }
        if (all) return &row;
    }
    return nullptr;
}

// Drops only cells of length zero and keeps the order; a cell holding a space stays.
std::vector<std::string> CSV::CheckRemoveBlank(const std::vector<std::string>& cells) {
    std::vector<std::string> kept;
    kept.reserve(cells.size());
    for (const auto& cell : cells)
        if (!cell.empty()) kept.push_back(cell);
    return kept;
}

CsvRows CSV::ParseCSV(std::string_view text, char /*separator*/) { return CsvParser::Parse(text); }

bool CSV::HasIllegalSymbol(std::string_view value) {
    return value.find_first_of(std::string_view(quotedChars.data(), quotedChars.size())) != std::string_view::npos;
}

// A value without special characters is returned as it is. Otherwise it is wrapped in quotes and
// the quotes inside are doubled: 5" bar, long becomes "5"" bar, long".
std::string CSV::ToCSVString(std::string_view value) {
    if (!HasIllegalSymbol(value)) return std::string(value);
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

}  // namespace kesh
