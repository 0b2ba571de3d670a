// The sound corpus of the fuzz target, decoded as WAV and Ogg Vorbis on each test run.

#include <gtest/gtest.h>

#include "fuzz/audio/AudioFuzzBody.h"
#include "tests/support/Corpus.h"

namespace kesh {
namespace {

using AudioCorpusTest = test::EngineTest;

TEST_F(AudioCorpusTest, EverySoundDecodesToWholeFramesOfNumbersOrIsRefusedWithAReason) {
    auto corpus = test::Corpus("audio");
    for (const auto& file : corpus) EXPECT_EQ(fuzz::AudioFault(data.path() / "clips", file.bytes), "") << file.name;
    EXPECT_GE(corpus.size(), 8u);
}

// A chunk claiming more bytes than the file holds, or a file without its header, is refused before
// anything is allocated for it.
TEST_F(AudioCorpusTest, WavChunksClaimingMoreThanTheFileAreRefused) {
    struct Case {
        const char* seed;
        const char* reason;
    };
    const Case cases[] = {
        {"data-longer-than-file", "its chunk \"data\" claims 2147483632 bytes where the file holds 2"},
        {"data-claims-4g", "its chunk \"data\" claims 4294901776 bytes where the file holds 89"},
        {"no-riff-header", "not a WAV file (no RIFF WAVE header)"},
    };
    auto corpus = test::Corpus("audio");
    for (const Case& c : cases) {
        auto it = std::find_if(corpus.begin(), corpus.end(), [&](const test::CorpusFile& f) { return f.name == c.seed; });
        ASSERT_NE(it, corpus.end()) << c.seed;
        std::string error;
        EXPECT_FALSE(AudioClip::Decode(data.Write("claims.wav", it->bytes).string(), error)) << c.seed;
        EXPECT_EQ(error, c.reason);
    }
}

// A float file's values that are no numbers would spread through every mix: they read as silence.
TEST_F(AudioCorpusTest, SamplesThatAreNoNumbersReadAsSilence) {
    auto corpus = test::Corpus("audio");
    auto it = std::find_if(corpus.begin(), corpus.end(), [](const test::CorpusFile& f) { return f.name == "float32-mono"; });
    ASSERT_NE(it, corpus.end());
    std::string error;
    auto clip = AudioClip::Decode(data.Write("float.wav", it->bytes).string(), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples, (std::vector<float>{0.5f, -0.5f, 1.5f, 0.0f}));
}

}  // namespace
}  // namespace kesh
