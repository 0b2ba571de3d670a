// The in-place name compare a renderer makes of its sorting layer every frame: equal exactly
// when the texts are, at every length its word steps handle differently.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SortingLayers.h"

namespace kesh::test {

TEST(SameLayerName, OneByteChangedAnywhereAtEveryLengthIsADifference) {
    // Lengths across the byte, half-word, overlapping-word and several-word steps, short and long
    // (heap) strings alike.
    for (size_t n : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 23u, 24u, 25u, 40u}) {
        std::string base;
        for (size_t i = 0; i < n; ++i) base += static_cast<char>('a' + i % 26);
        SCOPED_TRACE(base);
        std::string copy = base;
        EXPECT_TRUE(SameLayerName(base, copy));
        for (size_t at = 0; at < n; ++at) {
            std::string edited = base;
            edited[at] = 'Z';
            EXPECT_FALSE(SameLayerName(base, edited)) << "changed at " << at;
            EXPECT_FALSE(SameLayerName(edited, base)) << "changed at " << at;
        }
        EXPECT_FALSE(SameLayerName(base, base + "a"));
        EXPECT_FALSE(SameLayerName(base + "a", base));
        if (n > 0) {
            // A byte past the end of the shorter text never counts.
            std::string cut = base.substr(0, n - 1);
            EXPECT_FALSE(SameLayerName(base, cut));
        }
    }
}

TEST(SameLayerName, EmbeddedZeroBytesAreCompared) {
    const std::string a("Def\0ult", 7), b("Def\0alt", 7), c("Def\0ult", 7);
    EXPECT_FALSE(SameLayerName(a, b));
    EXPECT_TRUE(SameLayerName(a, c));
}

}  // namespace kesh::test
