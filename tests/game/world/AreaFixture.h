#pragma once
// Rooms of clickable areas on the world fixture, clicked through the real pointer path: the event
// system's world raycaster hits 2D box colliders (screen and world coincide), the listener's
// gates, the areas' switches. Skeletons come from the small two-animation skeleton ("wave" 1 s
// with the event "step" at 0.5 s, "raise" 2 s, "rest" 1 s). Sound ids are not listed in the audio
// settings, so every play leaves one warning line naming its id: the journal of sounds.

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Raycasters.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "framework/core/input/GameInputGate.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {

class AreaTest : public WorldTest {
protected:
    void SetUp() override {
        frameDelta = 1.0f / 100.0f;
        WorldTest::SetUp();
        WriteContent("Resources/Skeletons/Two.skeleton.json", TwoAnimationSkeleton());
        WriteContent("Resources/AudioSystemSetting.json", R"({"type": "AudioSystemSetting", "fields": {"audioParams": []}})");
        Physics2DRaycaster::SetScreenToWorld([](Vector2 p) { return p; });
        GameObject::Create("Picker")->AddComponent<Physics2DRaycaster>();
        Step();
    }
    void TearDown() override {
        Physics2DRaycaster::SetScreenToWorld(nullptr);
        WorldTest::TearDown();
    }

    // An inactive object at `x` (a room root until it is activated), hit within one unit.
    GameObject* HitObject(const std::string& name, float x, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        if (!parent) go->SetActive(false);
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<BoxCollider2D>()->size = {1, 1};
        return go;
    }
    // A hit object carrying the skeleton and an area of type T on itself.
    template <class T>
    T* SkeletonArea(const std::string& name, float x, GameObject* parent = nullptr) {
        GameObject* go = HitObject(name, x, parent);
        auto* skeleton = go->AddComponent<WorldSkeleton>();
        skeleton->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("Skeletons/Two");
        skeleton->animationName = "rest";
        skeleton->loop = true;
        auto* area = go->AddComponent<T>();
        if constexpr (requires { area->objectArea; }) area->objectArea = Ptr<GameObject>(go);
        return area;
    }
    static void Activate(GameObject* root) { root->SetActive(true); }

    // Pointer at (x, 0): press, release, one frame each.
    void Press(float x) {
        Input::InjectMouseMove({x, 0});
        Step();
        Input::InjectMouseButton(0, true);
        Step();
    }
    void Release() {
        Input::InjectMouseButton(0, false);
        Step();
    }
    void Click(float x) {
        Press(x);
        Release();
    }
    void MoveAway() {
        Input::InjectMouseMove({-100, -100});
        Step();
    }

    static std::string Anim(GameObject* go, int track = 0) {
        auto* state = go->GetComponent<WorldSkeleton>()->state();
        skeleton::TrackEntry* entry = state ? state->GetCurrent(track) : nullptr;
        return entry && entry->animation ? entry->animation->name : "";
    }

    // The ids played so far, in order.
    std::vector<std::string> Sounds() const {
        static const std::string mark = "[音效参数未初始化]:";
        std::vector<std::string> ids;
        for (const auto& line : log.Lines()) {
            const auto at = line.text.find(mark);
            if (at == std::string::npos) continue;
            for (int i = 0; i <= line.repeats; ++i) ids.push_back(line.text.substr(at + mark.size()));
        }
        return ids;
    }

    static int Door() { return GameStatusSaveManager::Instance().GetStatus("door"); }
    static void SetDoor(int value) { GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "door", std::to_string(value))); }
};

}  // namespace kesh::test
