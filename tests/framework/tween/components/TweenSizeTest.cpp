/*
 * Checks tweens that drive one property of a UI element, camera or material. Most starts use a
 * duration of 0, so the end value is in place when Begin returns and from still shows what was
 * read beforehand. Objects that lack the needed component or property are tried too: reads give a
 * fixed fallback and writes are dropped.
 */
#include "framework/tween/components/TweenSize.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/tween/components/TweenFOV.h"
#include "framework/tween/components/TweenFill.h"
#include "framework/tween/components/TweenMaterialFloat.h"
#include "framework/tween/components/TweenScrollbar.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

using TweenSizeTest = test::TweenTest;

TEST_F(TweenSizeTest, SizeWidthAndHeightDriveTheSizeDelta) {
    GameObject* go = GameObject::Create("Panel", nullptr, true);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->sizeDelta = {100, 50};
    // Width and height tweens each replace one axis and keep the other: (100, 50) becomes (300,
    // 50), then (300, 20).
    TweenWidth* width = TweenWidth::Begin(rt, 0, 300);
    EXPECT_EQ(width->from, 100);
    EXPECT_EQ(rt->sizeDelta, Vector2(300, 50));
    TweenHeight::Begin(rt, 0, 20);
    EXPECT_EQ(rt->sizeDelta, Vector2(300, 20));
    TweenSize* size = TweenSize::Begin(rt, 1, {0, 0});
    EXPECT_EQ(size->from, Vector2(300, 20));
    Step(2);  // factor 0.5
    EXPECT_EQ(rt->sizeDelta, Vector2(150, 10));
    // Without a rectangle transform nothing is written.
    auto* plain = GameObject::Create("Plain")->AddComponent<TweenSize>();
    plain->SetValue({5, 5});
    EXPECT_EQ(plain->value(), Vector2(0, 0));
}

TEST_F(TweenSizeTest, CameraFillAndMaterialTweensReachTheirEnds) {
    GameObject* go = GameObject::Create("Camera");
    auto* camera = go->AddComponent<Camera>();
    TweenFOV* fov = TweenFOV::Begin(go, 0, 30);
    // The start is the camera's own field of view, which nothing has set before this.
    EXPECT_EQ(fov->from, 60);
    EXPECT_EQ(camera->fieldOfView, 30);
    TweenOrthoSize::Begin(go, 0, 2);
    EXPECT_EQ(camera->orthographicSize, 2);

    GameObject* ui = GameObject::Create("Bar", nullptr, true);
    auto* image = ui->AddComponent<Image>();
    TweenFill* fill = TweenFill::Begin(ui, 1, 0);
    // The fill heads for 0, so a dip below the start would push it above the value it began with.
    fill->SetEasyType(EaseMethod::easeInBack);  // dips below its start: clamped
    Step(2);
    EXPECT_LE(image->fillAmount, 1);
    EXPECT_GE(image->fillAmount, 0);
    EXPECT_EQ(TweenFill::Begin(GameObject::Create("NoImage"), 0, 0.5f)->value(), 1);  // nothing to fill
}

TEST_F(TweenSizeTest, MaterialFloatReadsZeroAndIgnoresWritesForAMissingProperty) {
    GameObject* go = GameObject::Create("Glow");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->material()->SetFloat("_Glow", 0.5f);
    TweenMaterialFloat* glow = TweenMaterialFloat::Begin(go, 0, 2, "_Glow");
    EXPECT_EQ(glow->from, 0.5f);
    EXPECT_EQ(sprite->material()->properties.GetFloat("_Glow"), 2);
    TweenMaterialFloat* missing = TweenMaterialFloat::Begin(go, 0, 3, "_Missing");
    // A second Begin on the same object reuses its component and points it at another property, so
    // glow and missing are one tween.
    EXPECT_EQ(missing, glow);
    EXPECT_EQ(missing->from, 0);
    EXPECT_FALSE(sprite->material()->properties.HasFloat("_Missing"));
}

TEST_F(TweenSizeTest, ScrollbarTweenClosesAShareOfTheRemainingDistance) {
    GameObject* go = GameObject::Create("Scroll", nullptr, true);
    auto* bar = go->AddComponent<Scrollbar>();
    auto* tween = go->AddComponent<TweenScrollbar>();
    tween->toValue = 1;
    // Stopped so that only the direct Sample calls move the bar.
    tween->SetEnabled(false);
    tween->Sample(0.5f, false);
    EXPECT_EQ(bar->value(), 0.5f);
    // The same factor moves the bar again because each sample starts from the current value: 0 +
    // 0.5 x 1 = 0.5, then 0.5 + 0.5 x 0.5 = 0.75.
    tween->Sample(0.5f, false);
    EXPECT_EQ(bar->value(), 0.75f);
    auto* size = go->AddComponent<TweenScrollbarSize>();
    size->fromSize = 0.2f;
    size->toSize = 0.6f;
    // The size tween blends between its fixed ends instead, 0.2 + 0.5 x 0.4 = 0.4, so repeating a
    // sample would not add up.
    size->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(bar->size(), 0.4f);
}

}  // namespace
