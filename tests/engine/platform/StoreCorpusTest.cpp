// The preferences and secrets corpora of the fuzz targets, replayed through the stores' loads.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SecretStore.h"
#include "fuzz/prefs/PreferencesFuzzBody.h"
#include "fuzz/secrets/SecretsFuzzBody.h"
#include "tests/support/Corpus.h"

namespace kesh {
namespace {

using StoreCorpusTest = test::EngineTest;

TEST_F(StoreCorpusTest, EveryPreferencesFileIsReadWholeOrSetAsideWhole) {
    auto corpus = test::Corpus("prefs");
    for (const auto& file : corpus) EXPECT_EQ(fuzz::PreferencesFault(file.bytes), "") << file.name;
    EXPECT_GE(corpus.size(), 8u);
}

// A value the file holds that the store cannot keep as it is (a number beyond a float or an
// int) is left out, not kept changed: what a save writes reads back the same.
TEST_F(StoreCorpusTest, NumbersBeyondTheirKindAreLeftOut) {
    data.Write(PreferenceStore::FileName, R"({"big":{"f":1e300},"neg":{"f":-1e39},"fine":{"f":0.25},
        "wide":{"i":12345678901},"low":{"i":-2147483649},"int":{"i":-2147483648}})");
    PreferenceStore::Load();
    EXPECT_FALSE(PreferenceStore::HasKey("big"));
    EXPECT_FALSE(PreferenceStore::HasKey("neg"));
    EXPECT_FALSE(PreferenceStore::HasKey("wide"));
    EXPECT_FALSE(PreferenceStore::HasKey("low"));
    EXPECT_EQ(PreferenceStore::GetFloat("fine"), 0.25f);
    EXPECT_EQ(PreferenceStore::GetInt("int"), -2147483648);
    EXPECT_EQ(log.Count(LogType::Warning, "preferences: \"big\" holds a number out of range; left out"), 1) << log.Joined();
}

TEST_F(StoreCorpusTest, EverySecretsFileKeepsItsEntriesOrIsSetAsideWhole) {
    auto corpus = test::Corpus("secrets");
    for (const auto& file : corpus) EXPECT_EQ(fuzz::SecretsFault(file.bytes), "") << file.name;
    EXPECT_GE(corpus.size(), 8u);
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(SecretStore::FilePath()).parent_path(), ec);
}

}  // namespace
}  // namespace kesh
