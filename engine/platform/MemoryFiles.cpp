/*
 * Emulates a file tree with two sorted containers keyed by normalised path: a map of files and a
 * set of folders. Lookups and changes pass their paths through Normal first, so different
 * spellings of a path meet at one key. Writing, renaming and creating folders also record the
 * parents, and Delete takes out whole subtrees, which keeps every stored folder's own parents
 * present.
 */
#include "engine/platform/MemoryFiles.h"

#include <filesystem>

namespace kesh {

// Works on the text alone: "/a/./b/../c/" becomes "/a/c". The size check keeps the root "/" from
// being stripped to nothing.
std::string MemoryFiles::Normal(std::string_view path) {
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

void MemoryFiles::AddParents(const std::string& normal) {
    // For "/a/b/c.txt" this adds "/a/b", then "/a"; `at > 0` stops before the root, which
    // DirectoryExists answers for without an entry.
    for (size_t at = normal.rfind('/'); at != std::string::npos && at > 0; at = normal.rfind('/', at - 1)) {
        if (!folders_.insert(normal.substr(0, at)).second) break;  // its own parents are there already
    }
}

std::optional<std::string> MemoryFiles::Read(const std::string& path) const {
    auto it = files_.find(Normal(path));
    if (it == files_.end()) return std::nullopt;
    return it->second.data;
}

void MemoryFiles::Write(const std::string& path, std::string_view data) {
    std::string normal = Normal(path);
    AddParents(normal);
    File& file = files_[normal];
    file.data.assign(data);
    file.written = std::filesystem::file_time_type::clock::now();
}

bool MemoryFiles::FileExists(const std::string& path) const { return files_.count(Normal(path)) > 0; }

bool MemoryFiles::DirectoryExists(const std::string& path) const {
    std::string normal = Normal(path);
    return normal == "/" || normal == "." || folders_.count(normal) > 0;
}

void MemoryFiles::CreateDirectories(const std::string& path) {
    std::string normal = Normal(path);
    AddParents(normal);
    folders_.insert(normal);
}

void MemoryFiles::Delete(const std::string& path) {
    std::string normal = Normal(path);
    files_.erase(normal);
    folders_.erase(normal);
    // The slash keeps a delete of "/a" from taking "/ab". Keys sharing a prefix are adjacent in
    // sorted order, so each loop starts at lower_bound and stops at the first mismatch.
    std::string prefix = normal + "/";
    for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = files_.erase(it);
    for (auto it = folders_.lower_bound(prefix); it != folders_.end() && it->compare(0, prefix.size(), prefix) == 0;)
        it = folders_.erase(it);
}

bool MemoryFiles::Rename(const std::string& from, const std::string& to) {
    auto it = files_.find(Normal(from));
    std::string target = Normal(to);
    if (it == files_.end() || folders_.count(target)) return false;
    // Taken out before the target is stored, so renaming a file to its own path keeps it. The
    // write time travels inside File.
    File file = std::move(it->second);
    files_.erase(it);
    AddParents(target);
    files_[target] = std::move(file);
    return true;
}

std::optional<std::filesystem::file_time_type> MemoryFiles::WriteTime(const std::string& path) const {
    auto it = files_.find(Normal(path));
    if (it == files_.end()) return std::nullopt;
    return it->second.written;
}

bool MemoryFiles::SetWriteTime(const std::string& path, std::filesystem::file_time_type when) {
    auto it = files_.find(Normal(path));
    if (it == files_.end()) return false;
    it->second.written = when;
    return true;
}

}  // namespace kesh
