#pragma once
// MemoryFiles: a file tree held in memory that FileSystem reads and writes instead of the disk
// while one is installed for the run (fuzzing and tests that must not touch a disk). Paths are
// compared after lexical normalisation; a folder exists once made or once a file lies in it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kesh {

class MemoryFiles {
public:
    std::optional<std::string> Read(const std::string& path) const;
    // Makes the missing parent folders, as the disk writer does.
    void Write(const std::string& path, std::string_view data);
    bool FileExists(const std::string& path) const;
    bool DirectoryExists(const std::string& path) const;
    void CreateDirectories(const std::string& path);
    // Removes a file, or a folder with everything under it.
    void Delete(const std::string& path);
    // Moves a file over `to` (replacing a file there); false when `from` is not a file or `to` is a folder.
    bool Rename(const std::string& from, const std::string& to);
    // When a file was last written (a write stamps it with the clock's time; a rename keeps it).
    std::optional<std::filesystem::file_time_type> WriteTime(const std::string& path) const;
    bool SetWriteTime(const std::string& path, std::filesystem::file_time_type when);
    // Entries directly in `folder` (or anywhere under it) whose name matches, unsorted.
    template <class Match>
    std::vector<std::string> List(const std::string& folder, bool recursive, bool files, bool folders, Match&& match) const;

    size_t FileCount() const { return files_.size(); }
    void Clear() {
        files_.clear();
        folders_.clear();
    }

    static std::string Normal(std::string_view path);

private:
    struct File {
        std::string data;
        std::filesystem::file_time_type written;
    };
    void AddParents(const std::string& normal);
    std::map<std::string, File, std::less<>> files_;
    std::set<std::string, std::less<>> folders_;
};

template <class Match>
std::vector<std::string> MemoryFiles::List(const std::string& folder, bool recursive, bool files, bool folders, Match&& match) const {
    std::vector<std::string> out;
    std::string base = Normal(folder);
    std::string prefix = base == "/" ? base : base + "/";
    auto consider = [&](const std::string& path) {
        if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return;
        std::string_view rest = std::string_view(path).substr(prefix.size());
        if (!recursive && rest.find('/') != std::string_view::npos) return;
        std::string_view name = rest.substr(rest.rfind('/') == std::string_view::npos ? 0 : rest.rfind('/') + 1);
        if (match(name)) out.push_back(path);
    };
    if (files)
        for (auto& [path, file] : files_) consider(path);
    if (folders)
        for (auto& path : folders_) consider(path);
    return out;
}

}  // namespace kesh
