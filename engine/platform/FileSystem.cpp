/*
 * Carries out file operations on the in-memory store when the run has one, and otherwise on the
 * disk through POSIX calls and std::filesystem. Writes and copies all end in ReplaceAtomically,
 * which fills a temporary file and renames it over the target. The std::filesystem operations take
 * an error code, so a disk failure comes back as false, none or a shorter list, not as an
 * exception.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"
#include "engine/platform/MemoryFiles.h"
#include "engine/scene/Application.h"

namespace kesh {

namespace fs = std::filesystem;

std::string FileSystem::PersistentPath() { return Application::persistentDataPath(); }
std::string FileSystem::ReadOnlyPath() { return Application::dataPath(); }
std::string FileSystem::TemporaryPath() { return Application::temporaryCachePath(); }

std::string FileSystem::PersistentFile(std::string_view relative) {
    // relative_path() strips a leading root, because joining an absolute path would discard the
    // base folder: "/saves/a.txt" becomes "saves/a.txt" inside it.
    return (fs::path(PersistentPath()) / fs::path(relative).relative_path()).string();
}

namespace {
// write() may take fewer bytes than offered, so the loop goes on from where it stopped: if 4 of 10
// are taken, the next call offers the remaining 6. A call interrupted by a signal is simply
// repeated.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::optional<std::string> FileSystem::ReadText(const std::string& path) {
    if (MemoryFiles* memory = Memory()) return memory->Read(path);
    return FileRead::Text(path).value;
}

std::optional<std::vector<uint8_t>> FileSystem::ReadBytes(const std::string& path) {
    if (MemoryFiles* memory = Memory()) {
        auto text = memory->Read(path);
        if (!text) return std::nullopt;
        return std::vector<uint8_t>(text->begin(), text->end());
    }
    return FileRead::Bytes(path).value;
}

bool FileSystem::WriteText(const std::string& path, std::string_view text) { return ReplaceAtomically(path, text); }

bool FileSystem::WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return ReplaceAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool FileSystem::ReplaceAtomically(const std::string& path, std::string_view data, unsigned mode) {
    if (MemoryFiles* memory = Memory()) {
        memory->Write(path, data);
        return true;
    }
    // Atomic, so threads writing at the same time draw different numbers.
    static std::atomic<unsigned> counter{0};
    fs::path target(path);
    std::error_code ec;
    // The error is not examined: if the folder could not be made, the open below fails and reports
    // it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Process id and counter keep writers apart: process 42 writes "a.sav" first as
    // "a.sav.tmp42_0". The file sits beside its target because a rename cannot cross file systems.
    std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    // Opened for the owner alone. The umask can narrow the mode given to open, whereas fchmod then
    // sets `mode` exactly.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Debug::LogError("cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // Set before any byte is written, so a private file is never readable by others.
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
    // The data must be on disk before the rename; otherwise a power loss could leave the final
    // name on a file with missing content.
    ok = ok && WriteAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    // close() stands first so that it runs even after an earlier failure, and its own error counts
    // too.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        Debug::LogError("cannot write " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // A hook that returns false leaves the temporary file in place, as a crash would.
    if (const auto& hook = Run().beforeRename; hook && !hook(temp)) return false;
    // The rename swaps the file in one step: a reader opening `path` gets the old content or the
    // new, not a mixture.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Debug::LogError("cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is flushed.
    std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    // Failing to open or flush the folder does not fail the write, since the new content is
    // already in place.
    if (int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool FileSystem::Exists(const std::string& path) {
    if (MemoryFiles* memory = Memory()) return memory->FileExists(path) || memory->DirectoryExists(path);
    std::error_code ec;
    // A path that cannot be examined counts as absent.
    return fs::exists(path, ec);
}

bool FileSystem::FileExists(const std::string& path) {
    if (MemoryFiles* memory = Memory()) return memory->FileExists(path);
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileSystem::DirectoryExists(const std::string& path) {
    if (MemoryFiles* memory = Memory()) return memory->DirectoryExists(path);
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileSystem::Copy(const std::string& from, const std::string& to, bool overwrite) {
    // Exists() also finds folders, so without `overwrite` anything at `to` blocks the copy.
    if (!overwrite && Exists(to)) return false;
    // The whole file passes through memory. Its permission bits are not carried over; the copy
    // gets the default mode of ReplaceAtomically.
    auto bytes = ReadText(from);
    if (!bytes) {
        Debug::LogError("cannot copy " + from + ": not readable");
        return false;
    }
    return ReplaceAtomically(to, *bytes);
}

bool FileSystem::Delete(const std::string& path) {
    if (MemoryFiles* memory = Memory()) {
        memory->Delete(path);
        return true;
    }
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) Debug::LogError("cannot delete " + path + ": " + ec.message());
    // The answer comes from looking again, so deleting something that was not there also returns
    // true.
    return !Exists(path);
}

bool FileSystem::CreateDirectories(const std::string& path) {
    if (MemoryFiles* memory = Memory()) {
        memory->CreateDirectories(path);
        return true;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories() returns false for a folder that already existed, so the result is asked
    // for separately.
    return DirectoryExists(path);
}

std::optional<fs::file_time_type> FileSystem::LastWriteTime(const std::string& path) {
    if (MemoryFiles* memory = Memory()) return memory->WriteTime(path);
    std::error_code ec;
    auto when = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return when;
}

bool FileSystem::SetLastWriteTime(const std::string& path, fs::file_time_type when) {
    if (MemoryFiles* memory = Memory()) return memory->SetWriteTime(path, when);
    std::error_code ec;
    fs::last_write_time(path, when, ec);
    return !ec;
}

// Greedy match that remembers the latest '*' and falls back to it on a mismatch, letting it
// swallow one more character. "*ab" on "aab": the star first takes nothing, 'b' fails against the
// second 'a', the star then takes one 'a' and the rest fits. Earlier stars need no second try, so
// there is no recursion. Case matters.
bool FileSystem::WildcardMatch(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over after trailing stars means the name was too short.
    return p == pattern.size();
}

std::vector<std::string> FileSystem::List(const std::string& folder, std::string_view pattern, bool recursive, ListKind kind) {
    std::vector<std::string> out;
    if (MemoryFiles* memory = Memory()) {
        // The two flags ask for files and for folders: Files gives true and false, Directories
        // false and true, All true twice.
        out = memory->List(folder, recursive, kind != ListKind::Directories, kind != ListKind::Files,
                           [&](std::string_view name) { return WildcardMatch(pattern, name); });
        std::sort(out.begin(), out.end());
        return out;
    }
    std::error_code ec;
    auto consider = [&](const fs::directory_entry& e) {
        bool dir = e.is_directory(ec);
        // Whatever is not a folder counts as a file here.
        if ((kind == ListKind::Files && dir) || (kind == ListKind::Directories && !dir)) return;
        // The pattern is held against the last path component, so a recursive listing also finds
        // matches inside folders whose own names do not match.
        if (WildcardMatch(pattern, e.path().filename().string())) out.push_back(e.path().string());
    };
    if (recursive) {
        // An error on opening or advancing ends the loop and keeps what was found so far; a
        // missing folder gives an empty list.
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            consider(*it);
    } else {
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) consider(*it);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> FileSystem::KeepAside(const std::string& path, std::string* error) {
    std::string kept = path + ".corrupt";
    // Looks for a free name, because a rename would replace an earlier kept file. With ".corrupt"
    // and ".corrupt1" taken, the result is ".corrupt2".
    for (int n = 1; Exists(kept); ++n) kept = path + ".corrupt" + std::to_string(n);
    if (MemoryFiles* memory = Memory()) {
        if (memory->Rename(path, kept)) return kept;
        if (error) *error = "no such file";
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::rename(path, kept, ec);
    if (ec) {
        if (error) *error = ec.message();
        return std::nullopt;
    }
    return kept;
}

}  // namespace kesh
