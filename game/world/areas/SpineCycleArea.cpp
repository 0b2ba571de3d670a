/*
 * Steps a skeleton through a ring of states, one click at a time. Awake hooks the hit objects,
 * Start builds the skeleton player and shows the current state, and a press, click or hover
 * reaches its handler only while SwitchOpen allows it. Click locks the area and plays the state's
 * click animation; its completion runs ClickEnded, which unlocks, shows and loops the next state
 * and stores its index. The index lives behind StoredIndex and StoreIndex, so subclasses decide
 * where it is kept, while the length of animClickName sets the number of states.
 */
#include "game/world/areas/SpineCycleArea.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/core/events/UIEventListener.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

namespace {

// Out of range gives an empty name instead of a bad read, as when animLoopName is shorter than
// animClickName. The empty string is static because the result is a reference.
const std::string& NameAt(const std::vector<std::string>& names, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : none;
}

}  // namespace

SpineCycleArea::SpineCycleArea() = default;
SpineCycleArea::~SpineCycleArea() = default;

void SpineCycleArea::Awake() {
    using D = UIEventListener::VoidDelegate;
    for (size_t i = 0; i < objectAreas.size(); ++i) {
        if (!objectAreas[i]) continue;
        UIEventListener* listener = UIEventListener::Get(objectAreas[i].get());
        listener->index = static_cast<int>(i);
        listener->onPressDown.Add(D(this, &SpineCycleArea::OnPointerDownArea));
        listener->onClick.Add(D(this, &SpineCycleArea::OnClickArea));
        listener->onHoverIn.Add(D(this, &SpineCycleArea::OnInArea));
    }
}

void SpineCycleArea::Start() {
    _spineEntity = std::make_unique<SpineEntity>(this);
    SubscribeSpineEventAudios(*_spineEntity, this, eventAudios);
    if (StateCount() == 0) {
        Debug::LogWarning("SpineCycleArea: no states on " + gameObject()->name);
        return;
    }
    const int index = GetStatusIndex();
    LoopState(index);
    ActivateOnly(index);
    InvokeAt(onLoopEvent, index);
}

void SpineCycleArea::OnPointerDownArea(GameObject*, PointerEventData& e) {
    if (SwitchOpen()) OnDownHandle(e);
}

void SpineCycleArea::OnClickArea(GameObject*, PointerEventData& e) {
    if (SwitchOpen()) OnClickHandle(e);
}

void SpineCycleArea::OnInArea(GameObject*, PointerEventData& e) {
    if (SwitchOpen()) OnInHandle(e);
}

void SpineCycleArea::OnClickHandle(PointerEventData&) { Click(); }

void SpineCycleArea::OnClickPlay() { Click(); }

void SpineCycleArea::Click() {
    // Start creates _spineEntity, so a call from content before then does nothing. Lock drops
    // further clicks until ClickEnded, so one run of the animation advances one state.
    if (Lock || !_spineEntity || StateCount() == 0) return;
    Lock = true;
    if (!useMix) {
        _spineEntity->SetDefaultMix(0);
        _spineEntity->GotoAndPlayFrame(0);
    }
    const int index = GetStatusIndex();
    PlayStateAudio(index);
    _spineEntity->PlayAnimation(NameAt(animClickName, index), false, SpineCompleteCallback(this, "cycle", [this] { ClickEnded(); }));
    InvokeAt(onPlayStartEvent, index);
}

void SpineCycleArea::ClickEnded() {
    Lock = false;
    // Worked out at the end of the animation, so a reset made while it played counts: with 3
    // states, a click in state 1 leads to 2, but after a reset to 0 it leads to 1.
    const int next = GetNextIndex();
    ActivateOnly(next);
    LoopState(next);
    Ptr<SpineCycleArea> self(this);
    // The new index is stored only after the event, so its listeners still read the old state from
    // GetStatusIndex. A listener may also destroy this area; self tells whether there is still an
    // object to store into.
    InvokeAt(onLoopEvent, next);
    if (self) StoreIndex(next);
}

int SpineCycleArea::GetStatusIndex() const {
    const int index = StoredIndex();
    if (index >= 0 && index < StateCount()) return index;
    // A kept index from other content (fewer states now) would name no animation.
    if (StateCount() > 0 && !rangeWarned) {
        rangeWarned = true;
        Debug::LogWarning("SpineCycleArea: state " + std::to_string(index) + " out of range on " + gameObject()->name);
    }
    return 0;
}

int SpineCycleArea::GetNextIndex() const {
    // With 3 states, 0 gives 1, and 2 gives 3, which wraps to 0; a single state follows itself.
    const int next = GetStatusIndex() + 1;
    return next >= StateCount() ? 0 : next;
}

// Changes the shown object only: the stored index and the loop stay, so a second call shows the
// same object again.
void SpineCycleArea::ActiveNextArea() { ActivateOnly(GetNextIndex()); }

void SpineCycleArea::ActivateOnly(int index) {
    for (size_t i = 0; i < objectAreas.size(); ++i)
        if (objectAreas[i]) objectAreas[i]->SetActive(static_cast<int>(i) == index);
}

void SpineCycleArea::LoopState(int index) {
    if (_spineEntity) _spineEntity->PlayAnimation(NameAt(animLoopName, index), true);
}

void SpineCycleArea::InvokeAt(const std::vector<CallbackList<>>& events, int index) {
    if (index >= 0 && index < static_cast<int>(events.size())) events[static_cast<size_t>(index)].Invoke();
}

void SpineCycleArea::PlayStateAudio(int index) {
    if (audioIds.size() == 1 && index == 0) AudioSystem::PlayAudioWith(audioIds[0]);
    if (audioIds.size() == 2 && index < 2) AudioSystem::PlayAudioWith(audioIds[static_cast<size_t>(index)]);
}

// ---- ClickSpinePlayMSingleArea -------------------------------------------------------------------

int ClickSpinePlayMSingleArea::StoredIndex() const { return SpineSaveManager::Instance().GetStatus(ClickKey()); }

void ClickSpinePlayMSingleArea::SaveClick(const std::string& key, int index) { SpineSaveManager::Instance().SetStatus(key, index, true); }

void ClickSpinePlayMSingleArea::SetToInitStatus() {
    // Saved before the event, so here, unlike in ClickEnded, listeners already read state 0.
    SaveClick(ClickKey(), 0);
    LoopState(0);
    InvokeAt(onLoopEvent, 0);
}

// ---- ClickSpineMSingleNotSaveArea ----------------------------------------------------------------

void ClickSpineMSingleNotSaveArea::SetToInitStatus() {
    counter = 0;
    LoopState(0);
}

}  // namespace kesh

KESH_TYPE(kesh::SpineCycleArea) {
    using T = kesh::SpineCycleArea;
    KESH_FIELDS(T, objectAreas, animClickName, animLoopName, eventAudios, audioIds, useMix, onPlayStartEvent, onLoopEvent);
    t.Method("OnClickPlay", &T::OnClickPlay);
    t.Method("ActiveNextArea", &T::ActiveNextArea);
}
KESH_TYPE(kesh::ClickSpinePlayMSingleArea) { t.Method("SetToInitStatus", &kesh::ClickSpinePlayMSingleArea::SetToInitStatus); }
KESH_TYPE(kesh::ClickSpineMSingleNotSaveArea) {
    KESH_FIELDS(kesh::ClickSpineMSingleNotSaveArea, counter);
    t.Method("SetToInitStatus", &kesh::ClickSpineMSingleNotSaveArea::SetToInitStatus);
}
