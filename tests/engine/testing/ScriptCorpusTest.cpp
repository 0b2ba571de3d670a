// The input-script corpus of the fuzz target, parsed and played on each test run.

#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/script/ScriptFuzzBody.h"
#include "tests/support/Corpus.h"

namespace kesh {
namespace {

using ScriptCorpusTest = test::EngineTest;

TEST_F(ScriptCorpusTest, EveryScriptParsesOrIsRefusedAndPlaysWithinItsFrames) {
    auto corpus = test::Corpus("script");
    int parsed = 0;
    for (const auto& file : corpus) {
        SCOPED_TRACE(file.name);
        parsed += fuzz::PlayScriptBytes(file.bytes);
    }
    EXPECT_GE(corpus.size(), 10u);
    EXPECT_GT(parsed, 3);
    EXPECT_LT(parsed, static_cast<int>(corpus.size()));  // malformed scripts are there too
    // No screenshot name left the data folder.
    EXPECT_TRUE(log.Contains("screenshot: the name \"../../outside\" leaves its folder; refused")) << log.Joined();
    EXPECT_FALSE(std::filesystem::exists(data.path().parent_path() / "outside.png"));
    EXPECT_FALSE(std::filesystem::exists(data.path().parent_path().parent_path() / "outside.png"));
}

}  // namespace
}  // namespace kesh
