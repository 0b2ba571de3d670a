/*
 * Checks that KeshSpriteOutline draws through a shared outline material while keeping each
 * sprite's settings in the renderer's property block. Enabling the component swaps the material
 * and writes the block, the setters rewrite the block only when a value really changes, and
 * disabling restores the material that was there before.
 */
#include "framework/media/effects/KeshSpriteOutline.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class KeshSpriteOutlineTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Resources/Sprite-Outline.mat.json", R"({"shader": "Sprites/Outline"})");
        WriteContent("Resources/Mats/plain.mat.json", R"({"shader": "Sprites/Default"})");
    }
};

TEST_F(KeshSpriteOutlineTest, EnablingOutlinesThroughTheBlockAndDisablingGivesTheMaterialBack) {
    GameObject* go = GameObject::Create("Sprite");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    Material* plain = Resources::Load<Material>("Mats/plain");
    ASSERT_NE(plain, nullptr);
    renderer->SetMaterial(plain);
    auto* outline = go->AddComponent<KeshSpriteOutline>();
    Material* outlineMat = KeshSpriteOutline::DefaultMaterial();
    ASSERT_NE(outlineMat, nullptr);
    EXPECT_EQ(renderer->sharedMaterial.get(), outlineMat);
    EXPECT_EQ(renderer->PropertyBlock().GetFloat("_Outline"), 1.f);
    EXPECT_EQ(renderer->PropertyBlock().GetFloat("_OutlineSize"), 1.f);

    outline->SetColor({1, 0, 0, 1});
    outline->OutlineSize(3);
    // Turning the outline off writes 0 to the switch only; the size of 3 and the colour stay in
    // the block.
    outline->IsOutline(false);
    EXPECT_EQ(renderer->PropertyBlock().GetFloat("_Outline"), 0.f);
    EXPECT_EQ(renderer->PropertyBlock().GetFloat("_OutlineSize"), 3.f);
    EXPECT_EQ(renderer->PropertyBlock().GetColor("_OutlineColor").g, 0.f);
    // The stored size stays 3 after this call, so the argument does not replace the component's
    // own setting.
    outline->UpdateOutline(5);
    EXPECT_EQ(outline->OutlineSize(), 3.f);
    EXPECT_FALSE(outlineMat->HasProperty("_OutlineSize"));  // the shared material is never changed

    outline->SetEnabled(false);
    EXPECT_EQ(renderer->sharedMaterial.get(), plain);
}

TEST_F(KeshSpriteOutlineTest, WritingTheSameValueLeavesTheRendererAlone) {
    GameObject* go = GameObject::Create("Sprite");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* outline = go->AddComponent<KeshSpriteOutline>();
    // An empty block counts as no block, so any write by the component becomes visible through
    // HasPropertyBlock. The three calls that follow repeat the default size 1, outline on and
    // white, and must therefore write nothing.
    renderer->SetPropertyBlock(MaterialPropertyBlock{});
    outline->OutlineSize(1);
    outline->IsOutline(true);
    outline->SetColor({1, 1, 1, 1 - 1e-6f});  // closer than the colour tolerance
    EXPECT_FALSE(renderer->HasPropertyBlock());
    outline->OutlineSize(2);
    EXPECT_TRUE(renderer->HasPropertyBlock());
}

}  // namespace
