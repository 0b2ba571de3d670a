#pragma once
// The files of a fuzz target's corpus (fuzz/<target>/corpus), sorted by name, for the tests that
// replay them on every run.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace kesh::test {

struct CorpusFile {
    std::string name;
    std::string bytes;
};

inline std::vector<CorpusFile> Corpus(const std::string& target) {
    std::vector<CorpusFile> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "fuzz" / target / "corpus", ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        out.push_back({entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {})});
    }
    std::sort(out.begin(), out.end(), [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
    return out;
}

}  // namespace kesh::test
