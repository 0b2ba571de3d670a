/*
 * Drives a table's load, from a resource path to the parser hooks. ReadCSV builds a CSV and hands
 * it to a handler before returning; Load's handler passes it to ReadCfgFinish, which runs the
 * begin, parse and end hooks in that order. LoadFile and LoadCSV run the reset hook first, and
 * both Reload forms end in LoadFile.
 */
#include "framework/tables/CSVConfig.h"

#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"

namespace kesh {

void BaseConfig::ReadCSV(std::string_view path, const Handler& handler) {
    TextAsset* asset = Resources::Load<TextAsset>(path);
    if (!asset) {
        // A table the game asks for and cannot find fails the run like any content error.
        ContentReader::ReportError("csv文件不存在：" + std::string(path) + " (the table " + std::string(path) + ".csv is missing)");
        // The handler still runs, so the hooks complete and the table takes on empty headers and
        // records.
        handler(CSV());
        return;
    }
    handler(CSV(*asset));
}

void BaseConfig::Load() {
    ReadCSV(_fileName, [this](const CSV& csv) { ReadCfgFinish(csv); });
}

void BaseConfig::ReadCfgFinish(const CSV& csv) {
    OnParserBeginHandle();
    OnParserHandle(csv);
    OnParserEndHandle();
}

void BaseConfig::LoadCSV(const CSV& csv) {
    OnParserResetHandle();
    ReadCfgFinish(csv);
}

void BaseConfig::LoadFile(std::string path) {
    _fileName = std::move(path);
    // Parsing replaces the records but not the list cached by ConfigList; only the reset hook
    // drops that.
    OnParserResetHandle();
    Load();
}

void BaseConfig::Reload(std::string path) {
    // Drop the cached text so that an edited file is read again.
    if (auto* cached = Resources::Load<TextAsset>(path)) Resources::UnloadAsset(cached);
    LoadFile(std::move(path));
}

void BaseConfig::Reload() {
    Debug::Log("重新读取:" + _fileName);
    if (!_fileName.empty()) Reload(_fileName);
}

void BaseConfig::OnCSVFileReload(std::string_view changedPath) {
    if (!_fileName.empty() && changedPath.find(_fileName) != std::string_view::npos) Reload();
}

// Headers {"id", "#note", "name"} with cells id=5 and name=Tom give the row {"5", "", "Tom"}, keys
// {id, name} and name at column 2. The "#" column keeps its cell so later positions stay aligned.
CSVRow BaseConfig::RowOf(const std::vector<std::string>& headers, const TableData& cells) {
    auto layout = std::make_shared<CSVRowLayout>();
    std::vector<std::string> row;
    for (size_t i = 0; i < headers.size(); ++i) {
        const std::string& header = headers[i];
        auto cell = cells.find(header);
        row.push_back(cell == cells.end() ? std::string() : cell->second);
        if (header.starts_with('#')) continue;
        if (!layout->columnOf.contains(header)) layout->keys.push_back(header);
        layout->columnOf[header] = i;
    }
    std::string key = row.empty() ? std::string() : row.front();
    return CSVRow(std::move(layout), std::move(key), std::move(row));
}

bool BaseConfig::IsSameFile(std::string_view path) const { return !_fileName.empty() && _fileName == path; }

}  // namespace kesh
