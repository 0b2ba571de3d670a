#include "framework/tables/CSVConfig.h"

#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"

namespace kesh {

void BaseConfig::ReadCSV(std::string_view path, const Handler& handler) {
    TextAsset* asset = Resources::Load<TextAsset>(path);
    if (!asset) {
        // A table the game asks for and cannot find fails the run like any content error.
        ContentReader::ReportError("csv文件不存在：" + std::string(path) + " (the table " + std::string(path) + ".csv is missing)");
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

bool BaseConfig::IsSameFile(std::string_view path) const { return !_fileName.empty() && _fileName == path; }

}  // namespace kesh
