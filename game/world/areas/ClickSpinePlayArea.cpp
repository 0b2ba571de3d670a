/*
 * Turns a press or click on an area into a one-shot skeleton animation whose completion callback
 * starts a loop, with `Lock` held meanwhile so that further input is dropped. The start step makes
 * the skeleton wrapper and then calls the virtual InitAnimation, where the remembering classes
 * read their saved status and restore their look; input that comes earlier finds no wrapper and
 * does nothing. Bound events may destroy the area that raises them, so several methods keep a
 * `Ptr` to themselves and test it before they touch a member again.
 */
#include "game/world/areas/ClickSpinePlayArea.h"

#include "engine/core/GameObject.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/events/UIEventListener.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

// ---- ClickSpinePlayArea --------------------------------------------------------------------------

ClickSpinePlayArea::ClickSpinePlayArea() = default;
ClickSpinePlayArea::~ClickSpinePlayArea() = default;

skeleton::AnimationState* ClickSpinePlayArea::spineState() const {
    return _spineEntity && _spineEntity->Controller() ? _spineEntity->Controller()->CurrentAnimState() : nullptr;
}

// Hands back the raw number of the save manager. Callers compare it with Done alone, so whatever
// else is stored counts as not done.
int ClickSpinePlayArea::SavedStatus() const { return SpineSaveManager::Instance().GetStatus(ClickKey()); }

// The wrapper must exist before InitAnimation, whose overrides use it untested. The sounds are
// hooked before it too, so that events of an animation begun there already find them.
void ClickSpinePlayArea::Start() {
    _spineEntity = std::make_unique<SpineEntity>(this);
    SubscribeSpineEventAudios(*_spineEntity, this, eventAudios);
    InitAnimation();
}

// Has to run before the new animation is set, so that it starts from frame 0 with no blend. With
// `useMix` on, the mix settings stay untouched.
void ClickSpinePlayArea::ApplyMixRule() {
    if (useMix) return;
    _spineEntity->SetDefaultMix(0);
    _spineEntity->GotoAndPlayFrame(0);
}

void ClickSpinePlayArea::OnClickHandle(PointerEventData&) { Click(true); }

// Goes straight to Click, past the handlers of BaseArea, so neither `isAllEnable` nor a removed
// click handler stops it; `Lock` still does.
void ClickSpinePlayArea::OnClickPlay() {
    if (_spineEntity) Click(false);
}

// `raiseEvents` travels into the completion callback, so a run that raised no start event raises
// no end event either.
void ClickSpinePlayArea::Click(bool raiseEvents) {
    // A click in the frame the area was made, before its start step, finds no skeleton yet.
    if (Lock || !_spineEntity) return;
    // Taken before anything below calls out: a start event bound to OnClickPlay comes back here
    // and returns at once.
    Lock = true;
    ApplyMixRule();
    PlayAudio(audioId1);
    _spineEntity->PlayAnimation(animClickName, false,
                                SpineCompleteCallback(this, "click", [this, raiseEvents] { ClickEnded(raiseEvents); }));
    Ptr<ClickSpinePlayArea> self(this);
    if (raiseEvents) OnPlayStartEvent.Invoke();
    if (!self) return;
    // Runs for OnClickPlay as well, so with `CanTurnClick` off a single bound call already uses up
    // the pointer click.
    if (!CanTurnClick) RemoveClickHandler();
    // At once, before the animation ends: the level's triggers may run inside this call.
    if (statusForm) statusForm->CallToAdd();
}

// The OnPlayAnimation hook runs first, while the lock is still held. The lock is then freed before
// the end event, so a listener may start the next run from there, and its animation replaces the
// loop. The end event stays last because no member may be used after it without another test of
// `self`.
void ClickSpinePlayArea::ClickEnded(bool raiseEvents) {
    Ptr<ClickSpinePlayArea> self(this);
    OnPlayAnimation();
    if (!self) return;
    Lock = false;
    if (_spineEntity) _spineEntity->PlayAnimation(animLoopName, true);
    if (raiseEvents) OnPlayEndEvent.Invoke();
}

// The comparison is strict: a delay of 0.1 plays at once, while exactly 0.2 already goes through
// the coroutine.
void ClickSpinePlayArea::PlayAudio(std::string audioId) {
    if (delay < ImmediateSoundDelay) {
        AudioSystem::PlayAudioWith(audioId);
        return;
    }
    StartCoroutine(DelayedSound(audioId));
}

// The id is taken by value because the coroutine outlives the call; a reference could dangle once
// the wait begins.
Routine ClickSpinePlayArea::DelayedSound(std::string audioId) {
    co_await WaitForSeconds{delay};
    AudioSystem::PlayAudioWith(audioId);
}

// ---- ClickSpinePlayAreaAdd -----------------------------------------------------------------------

void ClickSpinePlayAreaAdd::Awake() {
    // The base hooks `objectArea`; the loop adds the same handlers for the other objects. They all
    // lead to this one component and share its `Lock`, so a click on one object is ignored while a
    // click on another still plays.
    ClickSpinePlayArea::Awake();
    using D = UIEventListener::VoidDelegate;
    for (size_t i = 0; i < objectAreas.size(); ++i) {
        if (!objectAreas[i]) continue;
        UIEventListener* listener = UIEventListener::Get(objectAreas[i].get());
        // The position in the list, with empty slots counted: for a, none, c the listener of c
        // gets 2.
        listener->index = static_cast<int>(i);
        listener->onPressDown.Add(D(this, &BaseArea::OnPointerDownArea));
        listener->onClick.Add(D(this, &BaseArea::OnClickArea));
        listener->onHoverIn.Add(D(this, &BaseArea::OnInArea));
    }
}

// ---- ClickSpinePlayAreaM -------------------------------------------------------------------------

void ClickSpinePlayAreaM::OnDownHandle(PointerEventData&) {
    // The press takes the lock, so while the step animation plays, the click ending that same
    // press finds it held and the inherited click sequence stays idle.
    if (Lock || !_spineEntity) return;
    Lock = true;
    if (CurState == 0) {
        _spineEntity->SetAnimation(0, animClickName, false, SpineCompleteCallback(this, "step", [this] { FirstEnded(); }));
        // Set at once, yet the second step cannot start early, since the lock holds until
        // FirstEnded. The value goes no further than 1; after the second step it is the kept lock
        // that ends the sequence.
        CurState = 1;
    } else {
        _spineEntity->SetAnimation(0, animClickName2, false, SpineCompleteCallback(this, "step", [this] { SecondEnded(); }));
    }
    // Reached on both presses, so a full round calls the form twice.
    if (statusForm) statusForm->CallToAdd();
}

void ClickSpinePlayAreaM::FirstEnded() {
    Lock = false;
    _spineEntity->SetAnimation(0, animLoopName, true);
}

void ClickSpinePlayAreaM::SecondEnded() {
    // The lock stays: the area is done with until the room is entered again.
    if (!CanTurnClick) RemoveClickHandler();
    _spineEntity->SetAnimation(0, animLoopName2, true);
    // Saved only when the second animation has ended; leaving the room before that keeps the
    // earlier status.
    SaveClick(ClickKey(), StatusCondition::Done);
}

// `CurState` returns to 0 even when Done was saved, and only the loop shown differs. `_stepEvent`
// is raised on this restore, not when the second step ends.
void ClickSpinePlayAreaM::InitAnimation() {
    CurState = 0;
    if (SavedStatus() == static_cast<int>(StatusCondition::Done)) {
        _spineEntity->SetAnimation(0, animLoopName2, true);
        _stepEvent.Invoke();
    } else {
        _spineEntity->SetAnimation(0, animLoopName, true);
    }
}

void ClickSpinePlayAreaM::SaveClick(const std::string& key, StatusCondition condition) {
    SpineSaveManager::Instance().SetStatus(key, condition, true);
}

// ---- ClickSpinePlayAreaS -------------------------------------------------------------------------

bool ClickSpinePlayAreaS::IsComplete() const { return SavedStatus() == static_cast<int>(StatusCondition::Done); }

// Without a saved Done the skeleton is left as it is. With it, the announcement and the end event
// are raised again without a click, so their listeners must cope with running at room start as
// well as after a click.
void ClickSpinePlayAreaS::InitAnimation() {
    if (!IsComplete()) return;
    const std::string key = ClickKey();
    Ptr<ClickSpinePlayAreaS> self(this);
    statusIn.Invoke(key);
    if (!self) return;
    _spineEntity->PlayAnimation(animLoopName, true);
    OnPlayEndEvent.Invoke();
    if (self && !CanTurnClick) RemoveClickHandler();
}

// Called from ClickEnded, before the loop starts. The announcement precedes the save, so a
// listener that reads the status on a first click does not see Done yet. Without a started game
// neither happens.
void ClickSpinePlayAreaS::OnPlayAnimation() {
    // A room run on its own saves nothing.
    if (!KeshManager::Inited()) return;
    const std::string key = ClickKey();
    Ptr<ClickSpinePlayAreaS> self(this);
    statusIn.Invoke(key);
    if (self) SaveClick(key);
}

void ClickSpinePlayAreaS::SaveClick(const std::string& key) { SpineSaveManager::Instance().SetStatus(key, StatusCondition::Done, true); }

// ---- ClickSpinePlayAreaSS ------------------------------------------------------------------------

bool ClickSpinePlayAreaSS::IsComplete() const { return SavedStatus() == static_cast<int>(StatusCondition::Done); }

void ClickSpinePlayAreaSS::CallSwitchLight(bool on) {
    SwitchLight.Invoke(on);
}

// Replaces the inherited click sequence: the start and end events, `statusForm` and `useMix` play
// no part, and the skeleton is rewound on every accepted click.
void ClickSpinePlayAreaSS::OnClickHandle(PointerEventData&) {
    if (Lock || !_spineEntity) return;
    Lock = true;
    _spineEntity->GotoAndPlayFrame(0);
    if (isFirstOne) {
        _spineEntity->SetAnimation(0, animClickName, false, SpineCompleteCallback(this, "switch", [this] { ToSecondState(); }));
        PlayAudio(audioId1);
        // `isLighting` is the light's value in the first state and is not changed here. With
        // false, going to the second state sends true and coming back sends false. The light
        // switches at the click, while state, event and save wait for the animation's end.
        CallSwitchLight(!isLighting);
    } else {
        _spineEntity->SetAnimation(0, animClickName2, false, SpineCompleteCallback(this, "switch", [this] { ToFirstState(); }));
        PlayAudio(audioId2);
        CallSwitchLight(isLighting);
    }
    if (!CanTurnClick) RemoveClickHandler();
}

// Lock, state and loop are settled before the event, so bound code sees the switch already in its
// second state. The save needs the object's key and is therefore skipped if the event destroyed
// the area.
void ClickSpinePlayAreaSS::ToSecondState() {
    Lock = false;
    isFirstOne = false;
    _spineEntity->SetAnimation(0, animLoopName2, true);
    Ptr<ClickSpinePlayAreaSS> self(this);
    unityEvent1.Invoke();
    if (self) SaveClick(ClickKey(), StatusCondition::Done);
}

void ClickSpinePlayAreaSS::ToFirstState() {
    Lock = false;
    isFirstOne = true;
    _spineEntity->SetAnimation(0, animLoopName, true);
    Ptr<ClickSpinePlayAreaSS> self(this);
    unityEvent2.Invoke();
    // UnDone is written over the earlier Done, or the next room start would restore the second
    // state.
    if (self) SaveClick(ClickKey(), StatusCondition::UnDone);
}

// The saved status overrides the `isFirstOne` set in the scene. One of the two events is raised at
// each start, so `unityEvent2` also runs for a switch nobody has touched.
void ClickSpinePlayAreaSS::InitAnimation() {
    Ptr<ClickSpinePlayAreaSS> self(this);
    if (IsComplete()) {
        isFirstOne = false;
        unityEvent1.Invoke();
        if (!self) return;
        _spineEntity->SetAnimation(0, animLoopName2, true);
        CallSwitchLight(!isLighting);
    } else {
        isFirstOne = true;
        unityEvent2.Invoke();
        if (!self) return;
        _spineEntity->SetAnimation(0, animLoopName, true);
        CallSwitchLight(isLighting);
    }
}

void ClickSpinePlayAreaSS::SaveClick(const std::string& key, StatusCondition condition) {
    SpineSaveManager::Instance().SetStatus(key, condition, true);
}

// ---- ClickSpinePlayBee ---------------------------------------------------------------------------

ClickSpinePlayBee::ClickSpinePlayBee() = default;
ClickSpinePlayBee::~ClickSpinePlayBee() = default;

void ClickSpinePlayBee::Start() {
    _spineEntity = std::make_unique<SpineEntity>(this);
    InitAnimation();
    // The area announces a restored Done in its own start step, so the bee hears that only if it
    // joined earlier; later clicks reach it either way.
    if (clickSpinePlayAreaS)
        clickSpinePlayAreaS->StatusIn().Add(ISpineStatus::StatusHandle::Handler(this, &ClickSpinePlayBee::OnPlayOffset));
}

void ClickSpinePlayBee::InitAnimation() {
    _spineEntity->SetDefaultMix(0);
    // The loop has a track of its own, so the click animation on track 1 does not replace it.
    _spineEntity->SetAnimation(2, animLoopName, true);
}

void ClickSpinePlayBee::OnPlayOffset(const std::string&) {
    if (_spineEntity) _spineEntity->SetAnimation(1, animClickName, false);
}

}  // namespace kesh

KESH_TYPE(kesh::ClickSpinePlayArea) {
    using T = kesh::ClickSpinePlayArea;
    KESH_FIELDS(T, animClickName, animLoopName, eventAudios, CanTurnClick, useMix, statusForm, audioId1, delay, OnPlayStartEvent,
                OnPlayEndEvent);
    t.Method("OnClickPlay", &T::OnClickPlay);
    t.Method("PlayAudio", &T::PlayAudio);
}
KESH_TYPE(kesh::ClickSpinePlayAreaAdd) { KESH_FIELDS(kesh::ClickSpinePlayAreaAdd, objectAreas); }
KESH_TYPE(kesh::ClickSpinePlayAreaM) {
    using T = kesh::ClickSpinePlayAreaM;
    KESH_FIELDS(T, animClickName2, animLoopName2, CurState, _stepEvent);
}
KESH_TYPE(kesh::ClickSpinePlayAreaS) {}
KESH_TYPE(kesh::ClickSpinePlayAreaSS) {
    using T = kesh::ClickSpinePlayAreaSS;
    KESH_FIELDS(T, audioId2, animClickName2, animLoopName2, isLighting, unityEvent1, unityEvent2, isFirstOne);
}
KESH_TYPE(kesh::ClickSpinePlayBee) {
    using T = kesh::ClickSpinePlayBee;
    KESH_FIELDS(T, animClickName, animLoopName, clickSpinePlayAreaS);
}
