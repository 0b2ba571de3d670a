#pragma once
// IOHelper: plain file and folder access (UTF-8 text). JsonResourcesReader: the text of a text
// resource. GCManager: frees the loaded assets nothing refers to.

#include <cstdint>
#include <string>
#include <vector>

namespace kesh {

class IOHelper {
public:
    // Regular files directly in the folder matching "*.<suffix>" (a suffix may already start
    // with "*."); a missing folder logs an error and gives none.
    static std::vector<std::string> GetFilesWithSuffix(const std::string& dirPath, const std::string& suffixName);
    static bool IsFileExists(const std::string& path);
    static bool IsDirectoryExists(const std::string& path);
    static bool CreateFile(const std::string& path, const std::string& content) { return SetData(path, content); }
    static bool SetData(const std::string& path, const std::string& data);
    static bool CreateDirectory(const std::string& path);
    // The whole text; a missing file logs an error and gives "".
    static std::string GetData(const std::string& path);
    static void DeleteFile(const std::string& path);
    // Only an empty folder; a folder with entries logs an error and stays.
    static bool DeleteDirectory(const std::string& path);
    static std::vector<uint8_t> GetTextureData(const std::string& path);
};

class JsonResourcesReader {
public:
    // "" (and the loader's log) when there is no text resource at the path.
    static std::string JsonRead(const std::string& path);
};

class GCManager {
public:
    static int MemFree();
};

}  // namespace kesh
