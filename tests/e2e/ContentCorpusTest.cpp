// Every file of the content reader's fuzz corpus is built as a scene and a template on each
// test run, with every library's component types present.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/content/ContentFuzzBody.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

using ContentCorpusTest = test::EngineTest;

TEST_F(ContentCorpusTest, EveryCorpusFileBuildsAndTearsDownCleanly) {
    std::filesystem::path folder = test::SourceDir() / "fuzz" / "content" / "corpus";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int files = 0, documents = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        documents += fuzz::BuildContentBytes(bytes.str());
        // Nothing of the document outlives it.
        for (auto& s : SceneList::All()) EXPECT_NE(s->name, "Fuzz");
        ++files;
    }
    EXPECT_GE(files, 10);
    EXPECT_LT(documents, files);  // the corpus holds text that is no JSON too
    EXPECT_GT(documents, files / 2);
}

}  // namespace
}  // namespace kesh
