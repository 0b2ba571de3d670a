/*
 * Plays a smoke animation over the room and couples it to the game's story and play modes. A click
 * on the area calls Show, which reuses or builds the run's single copy and starts it; the close
 * event later runs Close, and the end of the sinking animation deactivates the object. The area's
 * own callback runs on a separate timer and does not wait for the smoke.
 */
#include "game/minigames/skill/popups/Smoke64BPop.h"

#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/util/KeshTool.h"
#include "game/minigames/skill/popups/PopupKit.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::popups {

Smoke64BPop* Smoke64BPop::Show() {
    Smoke64BPop* pop = Instance();
    if (!pop) {
        GameObject* copy = PopupInstantiate(templatePath, PopupRootLayer());
        pop = copy ? copy->GetComponent<Smoke64BPop>() : nullptr;
        if (!pop) {
            if (copy) KeshTool::DestroyObject(copy);
            return nullptr;
        }
        Run().instance = Ptr<Smoke64BPop>(pop);
        pop->Init();
    }
    pop->Play();
    return pop;
}

void Smoke64BPop::DestroyThis() {
    if (Smoke64BPop* pop = Instance()) {
        pop->CleanEvent();
        KeshTool::DestroyObject(pop->gameObject());
    }
    Run().instance = {};
}

// The skeleton is looked up on the first child at each call; without a child or the component the
// result is null.
SkeletonGraphic* Smoke64BPop::Smoke() const {
    Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    return first ? first->gameObject()->GetComponent<SkeletonGraphic>() : nullptr;
}

void Smoke64BPop::Init() {
    if (!hooked_) {
        hooked_ = true;
        KeshEventCenter::AddListener(closeEvent, EventHandle<>(this, &Smoke64BPop::Close));
    }
    PopupState(Smoke());
}

void Smoke64BPop::CleanEvent() {
    if (!hooked_) return;
    hooked_ = false;
    KeshEventCenter::RemoveListener(closeEvent, EventHandle<>(this, &Smoke64BPop::Close));
}

void Smoke64BPop::Play() {
    VellicorGameManager::SetStory();
    gameObject()->SetActive(true);
    PopupPlay(Smoke(), "act1");
}

void Smoke64BPop::Close() {
    VellicorGameManager::SetPlay();
    skeleton::TrackEntry* sink = PopupPlay(Smoke(), "act2", "hide", false);
    // The object has to stay active until the sinking animation completes. With no track entry no
    // completion would come, so it is hidden at once.
    if (sink)
        sink->OnComplete.Add(skeleton::TrackEntryEvent::Handler(this, &Smoke64BPop::Sunk));
    else
        gameObject()->SetActive(false);
}

void Smoke64BPop::Sunk(skeleton::TrackEntry*) { gameObject()->SetActive(false); }

// Clicks within `duration` (1 s by default) of an accepted one are ignored. Invoke takes the
// method by name, so "DoCallBack" must match the name registered in KESH_TYPE below.
void Smoke64B::OnClickHandle(PointerEventData&) {
    if (busy_) return;
    busy_ = true;
    Smoke64BPop::Show();
    Invoke("DoCallBack", duration);
}

void Smoke64B::DoCallBack() {
    onPlay.Invoke();
    busy_ = false;
}

}  // namespace kesh::popups

KESH_TYPE(kesh::popups::Smoke64BPop) {}

KESH_TYPE(kesh::popups::Smoke64B) {
    KESH_FIELDS(kesh::popups::Smoke64B, onPlay, duration);
    t.Method("DoCallBack", &kesh::popups::Smoke64B::DoCallBack);
}
