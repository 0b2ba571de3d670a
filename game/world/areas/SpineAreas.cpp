/*
 * Plays skeleton animations on request and uses their completion callbacks to go on: to a loop, a
 * cleared track, a save or a caller's callback. The components make their skeleton wrapper in the
 * start step, some on a separate target object, and the calls that play something return early
 * while there is none. Where a sequence must not be cut short, a flag such as `Lock` or `_busy` is
 * set before the animation starts and tested on entry.
 */
#include "game/world/areas/SpineAreas.h"

#include "engine/core/GameObject.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/events/UIEventListener.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

// ---- PointerSpinePlayArea ------------------------------------------------------------------------

PointerSpinePlayArea::PointerSpinePlayArea() = default;
PointerSpinePlayArea::~PointerSpinePlayArea() = default;

// BaseArea hooks no release, so it is added here. Hover out counts as one too, since a pointer
// that slides off the object may come up elsewhere.
void PointerSpinePlayArea::Awake() {
    BaseArea::Awake();
    if (!objectArea) return;
    UIEventListener* listener = UIEventListener::Get(objectArea.get());
    using D = UIEventListener::VoidDelegate;
    listener->onPressUp.Add(D(this, &PointerSpinePlayArea::OnPointerUp));
    listener->onHoverOut.Add(D(this, &PointerSpinePlayArea::OnPointerUp));
}

void PointerSpinePlayArea::Start() {
    _spineEntity = std::make_unique<SpineEntity>(this);
    SubscribeSpineEventAudios(*_spineEntity, this, eventAudios);
}

void PointerSpinePlayArea::ApplyMixRule() {
    if (useMix) return;
    _spineEntity->SetDefaultMix(0);
    _spineEntity->GotoAndPlayFrame(0);
}

// `_busy` covers the press animation, `_isDown` marks a press not yet answered by a release, and
// `_isUp` remembers a release that came too early. For a press animation of 1 second and a release
// at 0.3, OnPointerUp only sets `_isUp`; at 1.0 PressEnded finds it and plays the release.
void PointerSpinePlayArea::OnDownHandle(PointerEventData&) {
    if (_busy || !_spineEntity) return;
    _busy = true;
    _isDown = true;
    _isUp = false;
    ApplyMixRule();
    AudioSystem::PlayAudioWith(audioId);
    _spineEntity->PlayAnimation(act, false, SpineCompleteCallback(this, "press", [this] { PressEnded(); }));
}

// `_busy` has to be cleared before Release, which returns while it is set. After an early release
// the loop started here is replaced at once by the release animation.
void PointerSpinePlayArea::PressEnded() {
    _spineEntity->PlayAnimation(loop2, true);
    _busy = false;
    if (_isUp) Release();
}

void PointerSpinePlayArea::OnPointerUp(GameObject*, PointerEventData&) {
    if (!BaseArea::isAllEnable()) return;
    _isUp = true;
    Release();
}

// Clearing `_isDown` makes a press up followed by a hover out release only once, and a hover out
// without a press ends at the first test. `_busy` is not set here, so a new press may interrupt
// the release animation.
void PointerSpinePlayArea::Release() {
    if (_busy || !_isDown) return;
    _isDown = false;
    if (!_spineEntity) return;
    ApplyMixRule();
    AudioSystem::PlayAudioWith(audioId2);
    _spineEntity->PlayAnimation(act2, false, SpineCompleteCallback(this, "release", [this] { _spineEntity->PlayAnimation(loop, true); }));
}

// ---- SetStatusPlaySpine --------------------------------------------------------------------------

SetStatusPlaySpine::SetStatusPlaySpine() = default;
SetStatusPlaySpine::~SetStatusPlaySpine() = default;

bool SetStatusPlaySpine::IsDone() const {
    return SpineSaveManager::Instance().GetStatus(ClickKey()) == static_cast<int>(StatusCondition::Done);
}

void SetStatusPlaySpine::Start() {
    _spineEntity = std::make_unique<SpineEntity>(this);
    InitAnimation();
}

// Only a saved Done starts the loop; otherwise the skeleton keeps the look it came with.
void SetStatusPlaySpine::InitAnimation() {
    _spineEntity->SetDefaultMix(0);
    if (IsDone()) _spineEntity->SetAnimation(0, animLoopName, true);
}

// `Lock` is not freed when the animation ends, so one object plays this once at most. The saved
// Done does the same for later visits to the room.
void SetStatusPlaySpine::OnSetStatusPlayAnim() {
    if (Lock || !_spineEntity || IsDone()) return;
    Lock = true;
    _spineEntity->SetAnimation(0, animClickName, false, SpineCompleteCallback(this, "play", [this] { Played(); }));
    AudioSystem::PlayAudioWith(audioId1);
}

void SetStatusPlaySpine::Played() {
    // A room run on its own keeps neither the loop nor the save.
    if (!KeshManager::Inited()) return;
    // The loop starts before the save and on track 0, where it replaces the finished click
    // animation.
    _spineEntity->SetAnimation(0, animLoopName, true);
    SaveClick(ClickKey());
}

void SetStatusPlaySpine::SaveClick(const std::string& key) { SpineSaveManager::Instance().SetStatus(key, StatusCondition::Done, true); }

// ---- ClickSpineDairyGMArea -----------------------------------------------------------------------

ClickSpineDairyGMArea::ClickSpineDairyGMArea() = default;
ClickSpineDairyGMArea::~ClickSpineDairyGMArea() = default;

void ClickSpineDairyGMArea::Start() {
    if (!target1) return;
    _seDiary = std::make_unique<SpineEntity>(target1.get());
    _seDiary->PlayAnimation(idleName, true);
}

// A call made while another page plays is dropped together with its `done`, so callers must not
// count on the callback. `once` is played a single time and `then` is looped after it; an empty
// `then` starts no loop.
void ClickSpineDairyGMArea::PlayPage(const std::string& once, const std::string& then, Done done) {
    if (Lock || !_seDiary) return;
    Lock = true;
    _seDiary->PlayAnimation(once, false, SpineCompleteCallback(this, "page", [this, then, done] {
                                // Freed before `done`, so the callback may already ask for the
                                // next page. It may also destroy this area, hence the test of
                                // `self` before the loop.
                                Lock = false;
                                Ptr<ClickSpineDairyGMArea> self(this);
                                if (done) done();
                                if (self && !then.empty()) _seDiary->PlayAnimation(then, true);
                            }));
}

void ClickSpineDairyGMArea::OpenDiary(Done done) { PlayPage(clickOpenName, loopOpenName, std::move(done)); }
void ClickSpineDairyGMArea::OnClickRight(Done done) { PlayPage(clickNextPage, loopMapPage, std::move(done)); }
void ClickSpineDairyGMArea::OnClickLeft(Done done) { PlayPage(clickBackToFirstPage, loopOpenName, std::move(done)); }
void ClickSpineDairyGMArea::CloseDiary(Done done) { PlayPage(CloseName, "", std::move(done)); }

// Writes the puzzle's reflected fields to JSON and looks one up by name. No puzzle, no such field
// or a value that is not a boolean all count as closed.
bool ClickSpineDairyGMArea::BeadsCanOpen() const {
    if (!beadChangeControl) return false;
    // The bead puzzle is read through its reflected field, so this area does not depend on it.
    struct NoRefs : WriteContext {
        // References are written as null, since only the plain `canOpen` value is read from the
        // result.
        Json WriteRef(const Object*) override { return nullptr; }
    } refs;
    const Json fields = beadChangeControl->GetType().WriteFields(*beadChangeControl, refs);
    auto it = fields.find("canOpen");
    return it != fields.end() && it->is_boolean() && it->get<bool>();
}

// Plays the lock animation and goes back to idle as long as the puzzle is not open, which includes
// having no puzzle bound.
void ClickSpineDairyGMArea::OnClickLock() {
    if (!_seDiary || BeadsCanOpen()) return;
    _seDiary->PlayAnimation(clickLockName, false, SpineCompleteCallback(this, "lock", [this] { _seDiary->PlayAnimation(idleName, true); }));
}

void ClickSpineDairyGMArea::GetMap() {
    if (_seDiary) _seDiary->ChangeSkin("noMap");
}

// ---- PlaySpine -----------------------------------------------------------------------------------

PlaySpine::PlaySpine() = default;
PlaySpine::~PlaySpine() = default;

// Without a target no wrapper is made, and both play calls then do nothing, their sound included.
void PlaySpine::Start() {
    if (target) _spineEntity = std::make_unique<SpineEntity>(target.get());
}

void PlaySpine::Play() {
    if (!_spineEntity) return;
    _spineEntity->PlayAnimation(act, false, SpineCompleteCallback(this, "act", [this] { _spineEntity->PlayAnimation(loop, true); }));
    // The sound runs on its own timer, counted from this call and not from the end of the
    // animation.
    Invoke("PlayAudio", auDelay);
}

// Unlike Play, it uses the chosen `track` and empties it at the end instead of looping, which
// leaves animations on other tracks running.
void PlaySpine::PlayAndClearTrack() {
    if (!_spineEntity) return;
    _spineEntity->SetAnimation(track, act, false, SpineCompleteCallback(this, "act", [this] { _spineEntity->ClearTrack(track); }));
    Invoke("PlayAudio", auDelay);
}

void PlaySpine::PlayAudio() { AudioSystem::PlayAudioWith(au_act); }

// ---- AnimTrackPlayCtrl ---------------------------------------------------------------------------

AnimTrackPlayCtrl::AnimTrackPlayCtrl() = default;
AnimTrackPlayCtrl::~AnimTrackPlayCtrl() = default;

void AnimTrackPlayCtrl::Start() { _spineEntity = std::make_unique<SpineEntity>(this); }

void AnimTrackPlayCtrl::Play() {
    if (!_spineEntity) return;
    _spineEntity->SetAnimation(track, animName, false, SpineCompleteCallback(this, "track", [this] {
                                   // Read when the animation ends, so a change made while it plays
                                   // still counts.
                                   if (clearTrackOnEnd) _spineEntity->ClearTrack(track);
                               }));
}

// ---- EventAudioPlay ------------------------------------------------------------------------------

EventAudioPlay::EventAudioPlay() = default;
EventAudioPlay::~EventAudioPlay() = default;

void EventAudioPlay::Start() {
    _spineEntity = std::make_unique<SpineEntity>(this);
    _spineEntity->AddAnimationEventListener(SpineEventHandle(this, "eventAudios", [this](const SpineEventData& e) {
        // Tested at each event, so the sounds can be switched on and off while the listener stays
        // hooked.
        if (playAudio) PlaySpineEventAudios(eventAudios, e);
    }));
}

}  // namespace kesh

KESH_TYPE(kesh::PointerSpinePlayArea) {
    using T = kesh::PointerSpinePlayArea;
    KESH_FIELDS(T, act, loop, act2, loop2, eventAudios, useMix, audioId, audioId2);
}
KESH_TYPE(kesh::SetStatusPlaySpine) {
    using T = kesh::SetStatusPlaySpine;
    KESH_FIELDS(T, animClickName, animLoopName, audioId1);
    t.Method("OnSetStatusPlayAnim", &T::OnSetStatusPlayAnim);
}
KESH_TYPE(kesh::ClickSpineDairyGMArea) {
    using T = kesh::ClickSpineDairyGMArea;
    KESH_FIELDS(T, beadChangeControl, target1, idleName, clickOpenName, loopOpenName, clickLockName, clickNextPage, loopMapPage,
                clickBackToFirstPage, CloseName);
    t.Method("OnClickLock", &T::OnClickLock);
    t.Method("GetMap", &T::GetMap);
}
KESH_TYPE(kesh::PlaySpine) {
    using T = kesh::PlaySpine;
    KESH_FIELDS(T, target, act, loop, track, au_act, auDelay);
    t.Method("Play", &T::Play);
    t.Method("PlayAndClearTrack", &T::PlayAndClearTrack);
    // Play and PlayAndClearTrack schedule the sound by this string, so it has to change together
    // with the two Invoke calls.
    t.Method("PlayAudio", &T::PlayAudio);
}
KESH_TYPE(kesh::AnimTrackPlayCtrl) {
    using T = kesh::AnimTrackPlayCtrl;
    KESH_FIELDS(T, animName, track, clearTrackOnEnd);
    t.Method("Play", &T::Play);
}
KESH_TYPE(kesh::EventAudioPlay) {
    KESH_FIELDS(kesh::EventAudioPlay, eventAudios, playAudio);
    t.Method("SetPlayAudio", &kesh::EventAudioPlay::SetPlayAudio);
}
