/*
 * Compares the tag strings that FontTool and TMPSpriteHelper build with exact literals. The
 * FontTool calls need no setup, whereas the helper reads a sprite sheet that has to be registered
 * as the TextLayout default first. That registration outlives a single call, so the last test
 * clears it before its local sheet goes away.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextLayout.h"
#include "framework/core/localisation/FontTool.h"

namespace {

using namespace kesh;

// Digits of a positive number map to 10 + digit, so 42 gives 14 and 12. Negative ones count down
// from 10: -12 splits into -1 and -2, giving 9 and 8.
TEST(FontTool, NumbersAsSpriteTags) {
    struct Case {
        int value;
        const char* tags;
    };
    const Case cases[] = {
        {7, "<sprite=17>"},
        {0, "<sprite=10>"},
        {10, "<sprite=11><sprite=10>"},
        {42, "<sprite=14><sprite=12>"},
        {-3, "<sprite=7>"},
        {-9, "<sprite=1>"},
        {-12, "<sprite=9><sprite=8>"},  // truncating division and remainder
    };
    for (const Case& c : cases) EXPECT_EQ(FontTool::GetSpriteNum(c.value), c.tags) << c.value;
    // Here the whole number is one sprite index and is not split into digits.
    EXPECT_EQ(FontTool::GetSpriteNum02(25), "<sprite=25>");
}

TEST(FontTool, YearsAsSpriteTags) {
    // Year digits keep their own index, without the offset of 10, and other characters pass
    // through.
    EXPECT_EQ(FontTool::GetYearSpriteNum("1908"), "<sprite=1><sprite=9><sprite=0><sprite=8>");
    EXPECT_EQ(FontTool::GetYearSpriteNum("19.08"), "<sprite=1><sprite=9>.<sprite=0><sprite=8>");
    EXPECT_EQ(FontTool::GetYearSpriteNum(""), "");  // the shared builder starts empty each call
}

TEST(TMPSpriteHelper, TagsOverTheDefaultSpriteAsset) {
    SpriteSheet sheet;
    sheet.texture = std::make_unique<Texture2D>(4, 4);
    for (const char* name : {"star", "moon"}) {
        sheet.sprites.push_back(Sprite::Create(sheet.texture.get(), Rect(0, 0, 2, 2)));
        sheet.sprites.back()->name = name;
    }
    TextLayout::SetDefaultSpriteAsset(&sheet);
    EXPECT_EQ(TMPSpriteHelper::SpriteGet(-1), "[-1]");
    // Two sprites make 0 and 1 the valid indices, so 2 is already out of range and comes back in
    // brackets.
    EXPECT_EQ(TMPSpriteHelper::SpriteGet(2), "[2]");
    EXPECT_EQ(TMPSpriteHelper::SpriteGet(1), "<sprite=1>");
    EXPECT_EQ(TMPSpriteHelper::SpriteGet("moon"), "<sprite=1>");
    EXPECT_EQ(TMPSpriteHelper::SpriteGet("sun"), "sun");
    TextLayout::SetDefaultSpriteAsset(nullptr);
    EXPECT_EQ(TMPSpriteHelper::SpriteGet(0), "[0]");
}

}  // namespace
