// The image corpus of the fuzz target, decoded and encoded again on each test run.

#include <gtest/gtest.h>

#include "fuzz/image/ImageFuzzBody.h"
#include "tests/support/Corpus.h"

namespace kesh {
namespace {

using ImageCorpusTest = test::EngineTest;

TEST_F(ImageCorpusTest, EveryImageDecodesAndEncodesTheSamePixelsOrIsRefusedWithAReason) {
    auto corpus = test::Corpus("image");
    int decoded = 0;
    for (const auto& file : corpus) {
        EXPECT_EQ(fuzz::ImageFault(file.bytes), "") << file.name;
        ImageData image;
        std::string why;
        if (DecodePng(file.bytes, image, &why))
            ++decoded;
        else
            EXPECT_FALSE(why.empty()) << file.name;
        // Pictures that promise more pixels than the limit are refused by their header.
        if (file.name.starts_with("bomb-")) { EXPECT_NE(why.find("above the limit"), std::string::npos) << file.name << ": " << why; }
    }
    EXPECT_GE(corpus.size(), 8u);
    EXPECT_GE(decoded, 4);
}

}  // namespace
}  // namespace kesh
