/*
 * Builds the world in which hint views can be shown from small JSON templates instead of the
 * game's content. Set-up binds the screen services, writes one skeleton and four view templates,
 * and starts the root last, when all of these are in place. Tests then reach the world through the
 * root pointer and read a bubble's look through two helpers that give the current skin and
 * animation by name. Tear-down has the game controller drop the cached views before the world
 * itself goes.
 */
#pragma once
// The hint tests: a started root object (its UI parent takes the hint pools) and small templates
// of the three pools and the guide overlay. Each bubble carries a skeleton whose closing
// animations last 0.2 s; the first form's bubbles have a show tween of 0.5 s.

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/progression/GameController.h"
#include "game/screens/GameModeScreens.h"
#include "game/screens/GuidingPop.h"
#include "game/screens/UI_HintForm.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {

class HintTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The flows drop the kept hint views through the screens' services, as the game binds them.
        BindScreenServices();
        // SkinOf and AnimOf return these names, so tests compare against them literally.
        // HintsUI01, BubbleTipPop and GuidingPop share this skeleton, and a changed duration
        // shifts the timing of the tests on all three.
        WriteContent("Resources/Skeletons/Bubble.skeleton.json", R"({"bones": [{"name": "root"}],
            "skins": [{"name": "default"}, {"name": "RightBottom"}, {"name": "RightUp"}, {"name": "LeftBottom"}, {"name": "LeftUp"}],
            "animations": {"loop": {"duration": 1}, "close": {"duration": 0.2}, "act-open": {"duration": 0.2},
                           "act-close": {"duration": 0.2}, "point": {"duration": 1}, "tap": {"duration": 0.3}}})");
        // A ref points to the object or component with that id in the same template: 2 is the bar,
        // 14 the text component and 7 the tween. The tween is stored disabled, so the fade from 0
        // to 1 waits until something enables it.
        WriteContent("Resources/UI/HintsUI01.json",
                     R"({"root": {"name": "HintsUI01", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "UI_HintForm01", "fields": {"barPrefab": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Bar", "rectTransform": {"sizeDelta": [400, 200]}, "components": [
                {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/Bubble", "raycastTarget": false}},
                {"type": "TweenAlpha", "id": 7, "enabled": false, "fields": {"from": 0, "to": 1, "duration": 0.5}},
                {"type": "HintBar01", "fields": {"act_close": "close", "anchor": {"ref": 3}, "tmp_Context": {"ref": 14}, "localizationLabel": {"ref": 5},
                  "tween": {"ref": 7}, "center": {"ref": 6}}}],
              "children": [{"id": 3, "name": "Anchor", "rectTransform": {"sizeDelta": [10, 10]}},
                           {"id": 6, "name": "Center", "rectTransform": {}},
                           {"id": 4, "name": "Text", "rectTransform": {"sizeDelta": [100, 40]}, "components": [
                             {"type": "TextMeshLabelUI", "id": 14}, {"type": "LocalizationLabel", "id": 5}, {"type": "ContentSizeFitter"}]}]}]}})");
        // Ids count per template, so 2, 3, 5 and 14 are used again here. This bar carries an Image
        // and no skeleton, so SkinOf and AnimOf give an empty string for it. Its bg is the bar
        // itself, 200 high at first against a minHeight of 80.
        WriteContent("Resources/UI/HintsUI02.json",
                     R"({"root": {"name": "HintsUI02", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "UI_HintForm02", "fields": {"barPrefab": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Bar", "rectTransform": {"sizeDelta": [300, 200]}, "components": [
                {"type": "Image"},
                {"type": "HintBar02", "fields": {"anchor": {"ref": 3}, "tmp_Context": {"ref": 14}, "localizationLabel": {"ref": 5}, "bg": {"ref": 2}, "minHeight": 80}}],
              "children": [{"id": 3, "name": "Anchor", "rectTransform": {"sizeDelta": [10, 10]}},
                           {"id": 4, "name": "Text", "rectTransform": {"sizeDelta": [260, 40]}, "components": [
                             {"type": "TextMeshLabelUI", "id": 14}, {"type": "LocalizationLabel", "id": 5}]}]}]}})");
        // The skeleton sits on a child here and not on the bar, so SkinOf and AnimOf need a
        // component of that child.
        WriteContent("Resources/UI/BubbleTipPop.json",
                     R"({"root": {"name": "BubbleTipPop", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "BubbleTipPop", "fields": {"barPrefab": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Tip", "rectTransform": {}, "components": [{"type": "BubbleTipBar"}],
              "children": [{"name": "Skeleton", "rectTransform": {}, "components": [
                {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/Bubble", "raycastTarget": false}}]}]}]}})");
        // The hand, its pointer and its panel are all stored inactive, so each has to be switched
        // on before it shows. The background starts 10 high, below the minHeight of 60, next to a
        // tip 40 high.
        WriteContent("Resources/UI/GuidingPop.json",
                     R"({"root": {"name": "GuidingPop", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "GuidingPop"}],
            "children": [{"name": "Hand", "active": false, "rectTransform": {}, "components": [{"type": "GuidingBar", "fields": {"bg": {"ref": 12}, "tmpUI": {"ref": 23}, "minHeight": 60}}],
              "children": [{"name": "Pointer", "active": false, "rectTransform": {}, "components": [
                             {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/Bubble", "raycastTarget": false}}]},
                           {"name": "Panel", "active": false, "rectTransform": {}, "children": [
                             {"id": 12, "name": "Bg", "rectTransform": {"sizeDelta": [300, 10]}},
                             {"id": 13, "name": "Tip", "rectTransform": {"sizeDelta": [260, 40]}, "components": [{"type": "TextMeshLabelUI", "id": 23}]}]}]}]}})");
        root = StartRoot();
    }
    // A new run, logged in again, with a started root object.
    void ResetWorld() {
        ScreensTest::ResetWorld();
        // The earlier root belongs to the run that has just ended, so the pointer is taken again;
        // a copy a test kept from before must not be used.
        root = StartRoot();
    }
    void TearDown() override {
        // Done while the root and the services still stand. The step after it lets the
        // destructions take place before the base class takes the world down.
        GameController::Instance().CleanUICache();
        Step();
        ScreensTest::TearDown();
    }

    // The holder must not be null. A missing graphic, skeleton or skin gives an empty string, so a
    // comparison with a skin name fails as an ordinary expectation instead of crashing.
    static std::string SkinOf(Component* skeletonHolder) {
        auto* graphic = skeletonHolder->GetComponent<SkeletonGraphic>();
        const skeleton::Skin* skin = graphic && graphic->skeleton() ? graphic->skeleton()->GetSkin() : nullptr;
        return skin ? skin->name : "";
    }
    static std::string AnimOf(Component* skeletonHolder) {
        auto* graphic = skeletonHolder->GetComponent<SkeletonGraphic>();
        // Looks at track 0 only; an animation on another track goes unseen, and an empty track
        // gives an empty string.
        skeleton::TrackEntry* entry = graphic && graphic->state() ? graphic->state()->GetCurrent(0) : nullptr;
        return entry && entry->animation ? entry->animation->name : "";
    }

    // Not owned by the fixture. Null until SetUp has run, and replaced by ResetWorld.
    KeshManager* root = nullptr;
};

}  // namespace kesh::test
