// The skeleton corpus of the fuzz target, read and played on each test run.

#include <gtest/gtest.h>

#include "fuzz/skeleton/SkeletonFuzzBody.h"
#include "tests/support/Corpus.h"

namespace kesh {
namespace {

using SkeletonCorpusTest = test::EngineTest;

TEST_F(SkeletonCorpusTest, EverySkeletonReadsOrIsRefusedAndPlaysItsAnimations) {
    auto corpus = test::Corpus("skeleton");
    int read = 0;
    for (const auto& file : corpus) {
        SCOPED_TRACE(file.name);
        read += fuzz::PlaySkeletonBytes(file.bytes);
    }
    EXPECT_GE(corpus.size(), 8u);
    EXPECT_GE(read, 4);  // the sample skeletons and the format's example
    EXPECT_LT(read, static_cast<int>(corpus.size()));
}

}  // namespace
}  // namespace kesh
