// IOHelper, JsonResourcesReader and GCManager.

#include "framework/core/assets/IOHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Resources.h"

namespace kesh {

namespace fs = std::filesystem;

std::vector<std::string> IOHelper::GetFilesWithSuffix(const std::string& dirPath, const std::string& suffixName) {
    if (!FileSystem::DirectoryExists(dirPath)) {
        Debug::LogError("IOHelper: no folder " + dirPath);
        return {};
    }
    // Searching backwards from position 0 can match only at the start, so "*.png" is kept and
    // "png" becomes "*.png".
    std::string pattern = suffixName.rfind("*.", 0) == 0 ? suffixName : "*." + suffixName;
    return FileSystem::List(dirPath, pattern, false, FileSystem::ListKind::Files);
}

bool IOHelper::IsFileExists(const std::string& path) { return FileSystem::FileExists(path); }

bool IOHelper::IsDirectoryExists(const std::string& path) { return FileSystem::DirectoryExists(path); }

bool IOHelper::SetData(const std::string& path, const std::string& data) {
    if (FileSystem::WriteText(path, data)) return true;
    Debug::LogError("IOHelper: cannot write " + path);
    return false;
}

bool IOHelper::CreateDirectory(const std::string& path) {
    // A folder that already exists counts as success, so callers need not check first.
    return FileSystem::DirectoryExists(path) || FileSystem::CreateDirectories(path);
}

// An empty file also gives "", so only the log tells it from a failed read.
std::string IOHelper::GetData(const std::string& path) {
    auto text = FileSystem::ReadText(path);
    if (!text) {
        Debug::LogError("IOHelper: cannot read " + path);
        return "";
    }
    return *text;
}

void IOHelper::DeleteFile(const std::string& path) {
    std::error_code error;
    // The error_code overloads report failure without throwing. A missing path or a folder is left
    // alone, and a failed removal is silent.
    if (fs::is_regular_file(path, error)) fs::remove(path, error);
}

bool IOHelper::DeleteDirectory(const std::string& path) {
    std::error_code error;
    // Anything that is not a folder, whether missing or a plain file, returns true and is left
    // untouched.
    if (!fs::is_directory(path, error)) return true;
    // This removes a single entry and not a tree, so a folder with contents fails here and the
    // reason goes into the log.
    if (fs::remove(path, error)) return true;
    Debug::LogError("IOHelper: cannot delete folder " + path + ": " + error.message());
    return false;
}

// Returns the file's bytes as read, with no image decoding; a failed read is logged and gives an
// empty vector.
std::vector<uint8_t> IOHelper::GetTextureData(const std::string& path) {
    auto bytes = FileSystem::ReadBytes(path);
    if (!bytes) {
        Debug::LogError("IOHelper: cannot read " + path);
        return {};
    }
    return *bytes;
}

std::string JsonResourcesReader::JsonRead(const std::string& path) {
    auto* asset = Resources::Load<TextAsset>(path);
    // A missing resource and one with empty text give the same result.
    return asset ? asset->text : "";
}

int GCManager::MemFree() { return Resources::UnloadUnusedAssets(); }

}  // namespace kesh
