#pragma once
// The game screens' tests: the world's tables and save, and a started root object whose screen
// manager has a UI layer, a view layer and a window layer on one screen-space canvas.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/input/KeshInputManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/data/SaveDataManager.h"
#include "game/screens/DarkModalPro.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {

class ScreensTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Step();
    }

    // Logs in again with chapter slots on: the settings file becomes the global store, apart
    // from the working data that slot switches replace.
    void UseSlots() {
        WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {"isEnableSlot": true}})");
        ResetWorld();
        ASSERT_NE(KeshSetting::Instance(), nullptr);
        ASSERT_TRUE(KeshSetting::Instance()->isEnableSlot);
        ASSERT_TRUE(Keshgame::SaveDataManager::HasGlobal());
    }

    // The root object; its start sets the screen manager up.
    // With `withFade` the root object gets its camera fade, so the fades it runs complete.
    // With `darkPrefab` it gets that dark modal template.
    KeshManager* StartRoot(bool withFade = false, const char* darkPrefab = nullptr) {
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
        if (withFade) {
            WriteContent("Resources/Prefabs/Fade.json", R"({"root": {"name": "Fade", "rectTransform": {},
                "components": [{"type": "Image"}, {"type": "CanvasGroup", "fields": {"alpha": 0}}, {"type": "CameraFade"}]}})");
            root->camreaFadePrefab = Ptr<GameObject>(Resources::Load<GameObject>("Prefabs/Fade"));
        }
        if (darkPrefab) root->darkPrefab = Ptr<GameObject>(Resources::Load<GameObject>(darkPrefab));
        rootObject->SetActive(true);
        Step();
        return root;
    }

    // A press and its release at the point through the input system, by mouse or by touch, one
    // frame each; the finger layer (started as the root does when the settings ask) hears them.
    enum class Pointer { Mouse, Touch };
    void PressAndRelease(Pointer pointer, Vector2 at) {
        KeshInputManager::Init();
        if (pointer == Pointer::Mouse) {
            Input::InjectMouseMove(at);
            Input::InjectMouseButton(0, true);
            Step();
            Input::InjectMouseButton(0, false);
        } else {
            Input::InjectTouch(0, TouchPhase::Began, at);
            Step();
            Input::InjectTouch(0, TouchPhase::Ended, at);
        }
        Step();
    }

    RectTransform* canvas = nullptr;
    RectTransform* uiLayer = nullptr;
    RectTransform* viewLayer = nullptr;
    RectTransform* windowLayer = nullptr;
};

}  // namespace kesh::test
