/*
 * Checks the win rule for shapes against their key points, and the two wall cells.
 */
#include <gtest/gtest.h>

#include "game/minigames/placement/gg16/Gg16Rules.h"

namespace kesh::gg16 {
namespace {

TEST(Gg16RulesTest, EveryShapeWithin32OfItsKeyPoint) {
    const std::vector<kit::PointXY> keys{{0, 0}, {200, -100}};
    struct Case {
        const char* name;
        std::vector<kit::PointXY> pieces;
        bool clear;
    };
    const Case cases[] = {
        {"both on their points", {{0, 0}, {200, -100}}, true},
        {"both 32 off on each axis", {{32, -32}, {168, -68}}, true},
        {"one 33 off on x", {{33, 0}, {200, -100}}, false},
        {"one 33 off on y", {{0, 0}, {200, -133}}, false},
        {"the pieces swapped", {{200, -100}, {0, 0}}, false},
        {"a piece without its key point", {{0, 0}}, false},
    };
    // Shapes are matched to key points by index and each axis is judged alone: (168, -68) is 32
    // off (200, -100) on both and passes, while 33 on one fails.
    for (const Case& c : cases) EXPECT_EQ(IsClearGame(c.pieces, keys), c.clear) << c.name;
    EXPECT_EQ(Walls(), (std::vector<kit::ColRow>{{0, 3}, {0, 4}}));
}

}  // namespace
}  // namespace kesh::gg16
