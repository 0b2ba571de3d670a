#pragma once
// The game screens' tests: the world's tables and save, and a started root object whose screen
// manager has a UI layer, a view layer and a window layer on one screen-space canvas.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/screens/GUIControl.h"
#include "game/screens/DarkModalPro.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {

class ScreensTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Step();
    }
    void TearDown() override {
        DarkModalPro::StroyLock = false;
        KeshManager::Internal_Reset();
        GameInputGate::Internal_Reset();
        WorldTest::TearDown();
    }

    // The root object; its start sets the screen manager up.
    KeshManager* StartRoot() {
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
        canvasObject->AddComponent<Canvas>();
        canvas = dynamic_cast<RectTransform*>(canvasObject->transform());
        auto layer = [&](const char* name) {
            GameObject* go = GameObject::Create(name, canvasObject->transform(), true);
            auto* rect = dynamic_cast<RectTransform*>(go->transform());
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->sizeDelta = {0, 0};
            return rect;
        };
        uiLayer = layer("UI");
        viewLayer = layer("Views");
        windowLayer = layer("Windows");
        GameObject* rootObject = GameObject::Create("Root");
        rootObject->SetActive(false);
        auto* root = rootObject->AddComponent<KeshManager>();
        root->uiParent = Ptr<Transform>(uiLayer);
        root->sceneLayer = Ptr<Transform>(viewLayer);
        root->windowLayer = Ptr<Transform>(windowLayer);
        rootObject->SetActive(true);
        Step();
        return root;
    }

    RectTransform* canvas = nullptr;
    RectTransform* uiLayer = nullptr;
    RectTransform* viewLayer = nullptr;
    RectTransform* windowLayer = nullptr;
};

}  // namespace kesh::test
