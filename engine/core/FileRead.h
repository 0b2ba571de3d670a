#pragma once
// FileRead: the one way the engine reads a whole file, as text or as bytes. A failure says which
// file and why, so every reader reports it the same way.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kesh {

template <class T>
struct FileContent {
    std::optional<T> value;
    bool missing = false;  // the file does not exist or cannot be opened
    std::string error;     // "<path>: cannot read the file" when there is no value
    explicit operator bool() const { return value.has_value(); }
};

class FileRead {
public:
    static FileContent<std::string> Text(const std::string& path);
    static FileContent<std::vector<uint8_t>> Bytes(const std::string& path);
};

}  // namespace kesh
