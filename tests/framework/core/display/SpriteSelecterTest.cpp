/*
 * Checks three display helpers on real renderers and labels: picking a sprite from a list, sizing
 * a sprite to its text, and bending a label's letters by corner offsets. The fixture owns the
 * texture and sprites, and tests hand out raw pointers to them. Selection takes effect at once,
 * while the text fitter and the bend do their work in a frame, so those tests call Step first.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "framework/core/display/SpriteSelecter.h"
#include "framework/core/display/UVoffset.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class SpriteSelecterTest : public test::EngineTest {
protected:
    Sprite* MakeSprite() {
        sprites.push_back(Sprite::Create(&texture, Rect(0, 0, 2, 2)));
        // The vector may move its unique_ptrs as it grows, but the sprites stay where they are, so
        // earlier pointers remain valid.
        return sprites.back().get();
    }
    // Declared before the sprites, which are created from its address, so it is destroyed after
    // them.
    Texture2D texture{4, 4};
    std::vector<std::unique_ptr<Sprite>> sprites;
};

TEST_F(SpriteSelecterTest, ShowsOneSpriteOfTheList) {
    GameObject* go = GameObject::Create("Picker");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* selecter = go->AddComponent<SpriteSelecter>();
    selecter->spriteRender = renderer;
    Sprite* a = MakeSprite();
    Sprite* b = MakeSprite();
    selecter->sprites = {a, b, a};
    // Nothing from the list is shown yet, hence -1.
    EXPECT_EQ(selecter->GetSpriteIndex(), -1);
    selecter->SetSprite(2);
    EXPECT_EQ(renderer->sprite.get(), a);
    EXPECT_EQ(selecter->GetSpriteIndex(), 0);  // the first index of the shown sprite
    selecter->SetSprite(1);
    selecter->SetSprite(3);  // the list's length: nothing
    selecter->SetSprite(-1);
    EXPECT_EQ(renderer->sprite.get(), b);
}

TEST_F(SpriteSelecterTest, FitterSizesTheSpriteToTheText) {
    GameObject* go = GameObject::Create("Bubble");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->size = {3, 4};
    auto* label = go->AddComponent<TextMeshLabel>();
    label->SetText("Hello there");
    auto* fitter = go->AddComponent<SpriteFitterTextPro>();
    fitter->ReservedWidth = 0.5f;
    fitter->isWidthFitter = true;
    Step();
    // The test never sets text; the fitter finds the label on its own object.
    EXPECT_EQ(fitter->text.get(), label);
    // Dividing by pointsPerUnit turns the text's width into the sprite's units, and the reserved
    // 0.5 is added on top.
    EXPECT_NEAR(sprite->size.x, 0.5f + label->preferredWidth() / label->pointsPerUnit, 1e-5);
    EXPECT_GT(sprite->size.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->size.y, 4);  // not a height fitter: kept
}

TEST_F(SpriteSelecterTest, UVoffsetBendsFromTheFirstFramesPositions) {
    GameObject* go = GameObject::Create("Bent");
    auto* label = go->AddComponent<TextMeshLabel>();
    label->SetText("abc");
    auto* bend = go->AddComponent<UVoffset>();
    bend->textMshPro = label;
    bend->LeftUp = {0, 10, 0};
    bend->RightUP = {0, 10, 0};
    bend->LeftDown = {0, -5, 0};
    bend->RightDown = {0, -5, 0};
    Step();
    // Three letters with four corners each give 12 stored positions.
    ASSERT_EQ(bend->positionList.size(), 12u);
    // Flat lines: every top corner moves up by 10, every bottom corner down by 5, once.
    Step(3);
    const auto& first = label->textInfo.characterInfo[0];
    // The offset is measured from the stored position, so after four frames it is still 10 and has
    // not grown to 40.
    EXPECT_FLOAT_EQ(first.vertices[1].y, bend->positionList[1].y + 10);
    EXPECT_FLOAT_EQ(first.vertices[0].y, bend->positionList[0].y - 5);
    EXPECT_FLOAT_EQ(first.vertices[0].x, bend->positionList[0].x);
}

}  // namespace
