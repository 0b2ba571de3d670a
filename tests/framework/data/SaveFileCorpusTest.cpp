#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/save/SaveFileFuzzBody.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

class SaveFileCorpusTest : public kesh::test::EngineTest {};

// Every corpus file of the save-file fuzzer loads without a crash and leaves a readable store.
TEST_F(SaveFileCorpusTest, CorpusLoadsWithoutCrashing) {
    fs::path corpus = kesh::test::SourceDir() / "fuzz/save/corpus";
    int files = 0;
    for (auto& entry : fs::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        kesh::fuzz::LoadSaveFileBytes(data.str(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++files;
    }
    EXPECT_GE(files, 10);
}

// No load of a corpus file, cut or spoiled, shrinks or rewrites a file it could not read.
TEST_F(SaveFileCorpusTest, NoLoadWritesOverAFileItCouldNotRead) {
    fs::path corpus = kesh::test::SourceDir() / "fuzz/save/corpus";
    int checked = 0;
    for (auto& entry : fs::directory_iterator(corpus)) {
        std::string bytes = kesh::fuzz::ReadBytes(entry.path());
        for (const std::string& variant : kesh::fuzz::Variants(bytes)) {
            EXPECT_EQ(kesh::fuzz::CheckSaveFileLoad(data.str(), variant), "") << entry.path().filename() << " " << variant.size();
            ++checked;
        }
    }
    EXPECT_GE(checked, 45);
}

}  // namespace
