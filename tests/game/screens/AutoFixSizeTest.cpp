/*
 * Puts components that size, scale or place an object on real objects and reads the resulting
 * rect, anchored position, scale or sprite size. Objects are mostly built inactive, given their
 * fields and then activated, so a component already has its values when it wakes or starts. Tables
 * hold the cases, with a fresh object for each row. The border test also sets up a canvas and a
 * root object first, because the expected strips depend on the canvas size.
 */
#include "game/screens/AutoFixSize.h"

#include "engine/ui/Canvas.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

using AutoFixSizeTest = ScreensTest;

TEST_F(AutoFixSizeTest, ATextGrowsToItsCapThenWrapsAndTakesTheBoxWhenTooHigh) {
    struct Case {
        float preferredWidth, preferredHeight;
        Vector2 size;
    };
    const Case cases[] = {
        {300, 40, {300, 40}},    // within the cap: one line
        {700, 90, {500, 90}},    // wider: wraps at the cap
        {700, 260, {640, 200}},  // wrapped and still too high: the fixed box
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Text", nullptr, true);
        // Inactive while it is built, so that the component wakes at SetActive(true) below with
        // its label, fitter and limits in place.
        go->SetActive(false);
        auto* fix = go->AddComponent<AutoFixSize>();
        fix->tmp = Ptr<TextMeshLabelUI>(go->AddComponent<TextMeshLabelUI>());
        fix->fitter = Ptr<ContentSizeFitter>(go->AddComponent<ContentSizeFitter>());
        // Supplies the preferred size in place of real text, so the numbers do not depend on font
        // metrics.
        auto* wants = go->AddComponent<LayoutElement>();
        wants->preferredWidth = c.preferredWidth;
        wants->preferredHeight = c.preferredHeight;
        // A preferred width of 300 is under the 500 cap and stays. 700 is cut to 500, and with a
        // height of 90 that is final. At 260 the height exceeds maxHeight 200, so the width
        // becomes maxWidth 640.
        fix->originWidth = 500;
        fix->maxWidth = 640;
        fix->maxHeight = 200;
        go->SetActive(true);
        EXPECT_EQ(fix->fitter->verticalFit, ContentSizeFitter::FitMode::PreferredSize) << "set when it wakes";
        fix->FixSize();
        // The last layout pass may fit the height again; the box's width is what the cap decides.
        EXPECT_EQ(dynamic_cast<RectTransform*>(go->transform())->rect().width, c.size.x);
        // For the third row this is 260, the preferred height that the fitter applies, not the 200
        // of the box.
        EXPECT_EQ(dynamic_cast<RectTransform*>(go->transform())->rect().height, c.preferredHeight);
        KeshTool::DestroyObject(go);
        Step();
    }
}

TEST_F(AutoFixSizeTest, FixedPlacementsApplyWhenTheObjectStarts) {
    GameObject* go = GameObject::Create("Panel", uiLayer, true);
    go->SetActive(false);
    auto* fix = go->AddComponent<FixSizeForMoblie>();
    fix->pos = {12, -30, 0};
    fix->scale = {0.5f, 0.5f, 1};
    // With this set, the x and y of pos go to anchoredPosition.
    fix->useAnchoredPos = true;
    GameObject* other = GameObject::Create("Badge", uiLayer, true);
    other->SetActive(false);
    other->AddComponent<FixScaleForMobile>()->scale = {2, 2, 1};
    go->SetActive(true);
    other->SetActive(true);
    // Activation alone leaves the scale at 1. The values are applied in the first frame, so code
    // that reads the placement straight after activating still sees the old one.
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1)) << "nothing before the start";
    Step();
    EXPECT_EQ(dynamic_cast<RectTransform*>(go->transform())->anchoredPosition, Vector2(12, -30));
    EXPECT_EQ(go->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(other->transform()->localScale(), Vector3(2, 2, 1));
    fix->scale = {3, 3, 1};
    // Applies the current fields again at once, with no frame in between.
    fix->Test();
    EXPECT_EQ(go->transform()->localScale(), Vector3(3, 3, 1));
}

TEST_F(AutoFixSizeTest, APlacementPerLanguageCountsTraditionalAsChinese) {
    struct Case {
        LanguageId language;
        Vector2 pos, size;
    };
    const Case cases[] = {
        {LanguageId::ChineseTraditional, {10, 20}, {300, 60}},
        {LanguageId::English, {-5, 0}, {420, 60}},
        {LanguageId::French, {1, 1}, {2, 2}},  // no entry: unchanged
    };
    WriteContent("Resources/Config/language.csv",
                 "id,file,displayName\nChinese,text_zh,中文\nChineseTraditional,text_tw,繁體\nEnglish,text_en,English\n"
                 "French,text_fr,Français\n");
    for (const char* f : {"text_zh", "text_tw", "text_en", "text_fr"})
        WriteContent(std::string("Resources/Config/") + f + ".csv", "id,text,note\n");
    LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    for (const Case& c : cases) {
        LocalizationManager::ChangeLanguage(c.language);
        // Without this check a refused language change would let the row run in the previous row's
        // language.
        ASSERT_EQ(LocalizationManager::CurrentLanguage(), c.language);
        GameObject* go = GameObject::Create("Label", uiLayer, true);
        go->SetActive(false);
        auto* rect = dynamic_cast<RectTransform*>(go->transform());
        // Start values that neither entry uses, so the French row can tell that nothing was
        // written.
        rect->anchoredPosition = {1, 1};
        rect->sizeDelta = {2, 2};
        auto* place = go->AddComponent<LanguagePosSize>();
        place->data.resize(2);
        place->data[0].language = LanguageId::Chinese;
        place->data[0].pos = {10, 20};
        place->data[0].size = {300, 60};
        place->data[1].language = LanguageId::English;
        place->data[1].pos = {-5, 0};
        place->data[1].size = {420, 60};
        go->SetActive(true);
        // Checked without a step, so the placement has to happen while the object wakes.
        EXPECT_EQ(rect->anchoredPosition, c.pos);
        EXPECT_EQ(rect->sizeDelta, c.size);
    }
}

TEST_F(AutoFixSizeTest, BordersFillTheSpaceOutsideTheDesignArea) {
    struct Case {
        Vector2 canvas;
        Vector2 band, side;
    };
    const Case cases[] = {
        {{3780, 2160}, {37.8f, 0}, {0, 21.6f}},
        {{4780, 2560}, {37.8f, 2}, {5, 21.6f}},
    };
    for (const Case& c : cases) {
        Restart();  // a new run: no root object yet
        GameObject* canvasObject = GameObject::Create("RootCanvas", nullptr, true);
        auto* canvas = canvasObject->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::WorldSpace;
        dynamic_cast<RectTransform*>(canvasObject->transform())->sizeDelta = c.canvas;
        KeshManager* root = StartRoot();
        root->canvasScaler = Ptr<CanvasScaler>(canvasObject->AddComponent<CanvasScaler>());
        GameObject* go = GameObject::Create("Borders");
        go->SetActive(false);
        auto* borders = go->AddComponent<GameBorderCtrl>();
        SpriteRenderer* sprites[4];
        for (SpriteRenderer*& s : sprites) s = GameObject::Create("Border", go->transform())->AddComponent<SpriteRenderer>();
        borders->top = Ptr<SpriteRenderer>(sprites[0]);
        borders->down = Ptr<SpriteRenderer>(sprites[1]);
        borders->right = Ptr<SpriteRenderer>(sprites[2]);
        borders->left = Ptr<SpriteRenderer>(sprites[3]);
        go->SetActive(true);
        Step();
        for (int i = 0; i < 4; ++i) {
            // Relies on the order of assignment above: 0 and 1 are top and down, 2 and 3 are right
            // and left.
            const Vector2 want = i < 2 ? c.band : c.side;
            EXPECT_NEAR(sprites[i]->size.x, want.x, 1e-4f);
            EXPECT_NEAR(sprites[i]->size.y, want.y, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace kesh::test
