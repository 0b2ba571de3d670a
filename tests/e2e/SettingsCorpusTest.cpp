// The settings-asset corpus of the fuzz target, read as every settings type of every library on
// each test run.

#include <gtest/gtest.h>

#include "fuzz/settings/SettingsFuzzBody.h"
#include "tests/support/Corpus.h"

namespace kesh {
namespace {

using SettingsCorpusTest = test::EngineTest;

TEST_F(SettingsCorpusTest, EveryAssetReadsAsEverySettingsTypeOrIsRefused) {
    EXPECT_GE(fuzz::SettingsTypes().size(), 10u);  // every library's settings are there
    auto corpus = test::Corpus("settings");
    int read = 0;
    for (const auto& file : corpus) {
        SCOPED_TRACE(file.name);
        read += fuzz::LoadSettingsBytes(data.path() / "assets", file.bytes) > 0;
    }
    EXPECT_GE(corpus.size(), 12u);
    EXPECT_GE(read, 10);  // the bundled settings assets
    EXPECT_LT(read, static_cast<int>(corpus.size()));
}

}  // namespace
}  // namespace kesh
