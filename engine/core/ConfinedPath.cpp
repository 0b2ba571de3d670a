/*
 * Checks a name and joins it to a root folder purely as text, without touching the file system.
 * Inside returns at the first rule broken, with the error set and the path left empty; ShownName
 * makes the name fit to print in that error.
 */
#include "engine/core/ConfinedPath.h"

namespace kesh {

std::string ConfinedPath::ShownName(std::string_view name) {
    static const char hex[] = "0123456789abcdef";
    constexpr size_t shown = 60;
    std::string out;
    for (size_t i = 0; i < name.size() && i < shown; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            // The two hex digits of the byte: 0x1b is shown as \x1b.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (name.size() > shown) out += "...";
    return out;
}

ConfinedPath ConfinedPath::Inside(const std::string& root, std::string_view name, const std::string& from, bool plainName) {
    ConfinedPath r;
    auto refuse = [&](const char* why) {
        r.error = from + ": the name \"" + ShownName(name) + "\" " + why + "; refused";
        return r;
    };
    if (name.empty()) return refuse("is empty");
    if (name.find('\0') != std::string_view::npos) return refuse("holds a NUL byte");
    bool separator = name.find_first_of("/\\") != std::string_view::npos;
    if (plainName && separator) return refuse("holds a path separator");
    if (name.front() == '/' || name.front() == '\\' || (name.size() >= 2 && name[1] == ':'))
        return refuse("is an absolute path");
    // Every step between separators: ".." would climb out of the folder.
    for (size_t start = 0; start <= name.size();) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        // Only a whole step equal to ".." is refused: "a/../b" fails, while "a..b" passes.
        if (name.substr(start, end - start) == "..") return refuse("leaves its folder");
        start = end + 1;
    }
    // With an empty root the name is used as it stands, since a leading "/" would make it
    // absolute.
    r.path = root.empty() ? std::string(name) : root + "/" + std::string(name);
    return r;
}

}  // namespace kesh
