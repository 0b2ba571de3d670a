#include "engine/core/FileRead.h"

#include <fstream>

namespace kesh {

namespace {
template <class T>
FileContent<T> ReadWhole(const std::string& path) {
    FileContent<T> r;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.missing = true;
        r.error = path + ": cannot read the file";
        return r;
    }
    // Read in pieces rather than by the reported size: a folder or a pipe reports none.
    T out;
    char buf[1 << 16];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        out.insert(out.end(), buf, buf + in.gcount());
        if (in.eof()) break;
    }
    if (in.bad()) {
        r.error = path + ": cannot read the file";
        return r;
    }
    r.value = std::move(out);
    return r;
}
}  // namespace

FileContent<std::string> FileRead::Text(const std::string& path) { return ReadWhole<std::string>(path); }

FileContent<std::vector<uint8_t>> FileRead::Bytes(const std::string& path) { return ReadWhole<std::vector<uint8_t>>(path); }

}  // namespace kesh
