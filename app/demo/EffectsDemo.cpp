/*
 * Drives the logic module's hole and switch effects through a scripted sequence and keeps counts
 * of their callbacks. Run starts each counted play with the same finished callback and waits until
 * the shared total reaches 1, 2, 3 and 4 in turn. ShowStatus writes the counts to the label.
 */
#include "app/demo/EffectsDemo.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/app/KeshManager.h"
#include "framework/media/effects/KeshEffectManager.h"

namespace kesh::demo {

void EffectsDemo::Start() {
    ShowStatus();
    if (!logic) {
        Debug::LogError("effects demo: no logic module");
        return;
    }
    StartCoroutine(Run());
}

Routine EffectsDemo::Run() {
    co_await WaitForSeconds{startDelay};
    auto done = std::make_shared<int>(0);
    Ptr<EffectsDemo> self(this);
    // The total is raised before the component is tested, because it belongs to the shared pointer
    // and not to the component. The fields and the label are touched only while the component
    // exists.
    auto finished = [self, done] {
        ++*done;
        if (!self) return;
        ++self->holeFinishes;
        self->ShowStatus();
    };
    auto dropped = [self] {
        if (self) ++self->droppedFinishes;
    };
    // Close, with a second play at once that is dropped.
    if (!logic) co_return;
    logic->ShowHoleEffect(true, false, finished);
    // Has its own callback, so a finish reported for this play shows up in droppedFinishes and
    // does not advance the waits.
    logic->ShowHoleEffect(false, false, dropped);
    while (*done < 1) co_await NextFrame{};
    co_await WaitForSeconds{0.3f};
    if (!logic) co_return;
    logic->ShowHoleEffect(false, false, finished);
    while (*done < 2) co_await NextFrame{};

    // A switch to dark, stopped part-way: the next effect still plays.
    if (!logic) co_return;
    logic->ShowSceneSwitchEffect(0.5f, true, nullptr);
    co_await WaitForSeconds{0.1f};
    if (!logic) co_return;
    logic->StopSceneSwitchEffect();
    // The stopped switch may leave the screen partly dark, so it is lightened here.
    if (KeshManager* root = KeshManager::Current()) root->DarkToLight(0.1f);
    if (!logic) co_return;
    logic->ShowHoleEffect(true, false, finished);
    // Read straight after the play, with no frame in between, to see whether the effect was
    // accepted.
    playedAfterStop = KeshEffectManager::IsRunning();
    ShowStatus();
    while (*done < 3) co_await NextFrame{};
    co_await WaitForSeconds{0.3f};
    if (!logic) co_return;
    logic->ShowHoleEffect(false, false, finished);
    while (*done < 4) co_await NextFrame{};
    Debug::Log("effects demo: done");
}

void EffectsDemo::ShowStatus() {
    Transform* status = nullptr;
    if (GameObject* canvas = GameObject::Find("EffectsDemoCanvas")) status = canvas->transform()->Find("Status");
    if (!status) return;
    if (auto* text = status->GetComponent<Text>())
        text->SetText("Hole finishes " + std::to_string(holeFinishes) + " / dropped finishes " + std::to_string(droppedFinishes) +
                      " / played after stop " + (playedAfterStop ? "yes" : "no"));
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::EffectsDemo) { KESH_FIELDS(kesh::demo::EffectsDemo, logic, startDelay); }
