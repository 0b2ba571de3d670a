#pragma once
// FileSystem: the run's folders and the file operations every store uses. Writes replace files
// atomically (temporary file, flush, rename), so a crash never leaves a half-written file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunState.h"

namespace kesh {

class MemoryFiles;

class FileSystem {
public:
    // The persistent data folder (--data-dir), the read-only content folder, and a temporary folder.
    static std::string PersistentPath();
    static std::string ReadOnlyPath();
    static std::string TemporaryPath();
    // `relative` inside the persistent data folder.
    static std::string PersistentFile(std::string_view relative);

    // The whole file, or none when it cannot be read (FileRead gives the reason).
    static std::optional<std::string> ReadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
    // Both replace the file atomically and make missing parent folders.
    static bool WriteText(const std::string& path, std::string_view text);
    static bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    // Writes `data` to a temporary file beside `path`, flushes it to disk, then renames it over
    // `path`. On any failure `path` keeps its old content and false is returned.
    // `mode` gives the new file's permission bits.
    static bool ReplaceAtomically(const std::string& path, std::string_view data, unsigned mode = 0644);

    static bool Exists(const std::string& path);
    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    static bool Copy(const std::string& from, const std::string& to, bool overwrite = true);
    // Deletes a file or a folder with everything in it; true when nothing is left at `path`.
    static bool Delete(const std::string& path);
    static bool CreateDirectories(const std::string& path);
    // When a file was last written; none when it is not there.
    static std::optional<std::filesystem::file_time_type> LastWriteTime(const std::string& path);
    static bool SetLastWriteTime(const std::string& path, std::filesystem::file_time_type when);
    // Moves an unreadable file aside as "<path>.corrupt" (or .corrupt1, ...), so a later write
    // starts fresh without destroying it. Returns the kept path, or none with `error` set when
    // the file could not be moved (its owner must then not write over it).
    static std::optional<std::string> KeepAside(const std::string& path, std::string* error = nullptr);

    enum class ListKind { Files, Directories, All };
    // Full paths of the entries of `folder` whose name matches `pattern` ('*' and '?'), sorted.
    static std::vector<std::string> List(const std::string& folder, std::string_view pattern = "*", bool recursive = false,
                                         ListKind kind = ListKind::Files);
    static bool WildcardMatch(std::string_view pattern, std::string_view name);

    struct RunData {
        std::function<bool(const std::string& tempPath)> beforeRename;
        std::shared_ptr<MemoryFiles> memory;  // when set, every operation here works on it, not the disk
    };

private:
    static RunData& Run() { return RunState::Get<RunData>(); }
    static MemoryFiles* Memory() { return Run().memory.get(); }

    friend struct EngineAccess;
    // Test hook run between the write of the temporary file and the rename; returning false
    // stops the replace there, as a crash at that moment would.
    static std::function<bool(const std::string& tempPath)>& Internal_BeforeRename() { return Run().beforeRename; }
    // Test and fuzzing hook: files in memory instead of on the disk for the rest of the run.
    static std::shared_ptr<MemoryFiles>& Internal_MemoryFiles() { return Run().memory; }
};

}  // namespace kesh
