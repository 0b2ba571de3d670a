#pragma once
// ConfinedPath: a name from outside input (content, saves, settings) placed under the folder it
// must stay in. Every reader that turns such a name into a file path goes through it.

#include <string>
#include <string_view>

namespace kesh {

struct ConfinedPath {
    // The file inside the root, when the name was taken.
    std::string path;
    // Why the name was refused (with where it came from), empty when it was taken.
    std::string error;
    explicit operator bool() const { return error.empty(); }

    // Places `name` inside `root`. Refused: the empty name, a NUL, an absolute path (a leading
    // separator or a drive letter), and any ".." step. A plain name (a slot or file name) may hold
    // no separator at all. `from` says where the name came from, for the error.
    static ConfinedPath Inside(const std::string& root, std::string_view name, const std::string& from, bool plainName = false);
    // The name as an error shows it: control bytes escaped, cut to a few dozen characters.
    static std::string ShownName(std::string_view name);
};

}  // namespace kesh
