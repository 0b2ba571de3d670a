/*
 * Turns clicks into animations, sounds and status writes for several small scene objects. Most of
 * them ask a rule object or function what the click means, play the matching animation and let its
 * completion callback move the state on. Where the animation can't play, the code takes the
 * callback's step directly, so a busy flag is not left set. The spine handles are built from
 * `target`, mostly in Start, and may be null.
 */
#include "game/minigames/skill/scn/SceneClicks.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::scn {

namespace {
std::unique_ptr<SpineEntity> ScnHandle(const Ptr<GameObject>& go) {
    return go ? std::make_unique<SpineEntity>(go->transform()) : nullptr;
}
bool ScnAnimates(const std::unique_ptr<SpineEntity>& se) { return se && se->Controller(); }
void ScnSound(const std::string& id) {
    if (!id.empty()) AudioSystem::PlayAudioWith(id);
}
}  // namespace

// ---- the click counter ----

void SpineCounterClick::Start() {
    // The member was built with the default of 3, so it is rebuilt here with the `count` set on
    // the component.
    counter_ = ClickCounter(count);
    se_ = ScnHandle(target);
}

void SpineCounterClick::OnEnable() { counter_.Reset(); }

// With count 3, the first two clicks play `act` and the third writes the status without an
// animation. Clicks during `act` are ignored and not counted.
void SpineCounterClick::OnClick() {
    switch (counter_.Click()) {
        case ClickCounter::Step::Ignored:
            return;
        case ClickCounter::Step::Reached:
            GameStatusExtension::SetStatus(statusParam);
            return;
        case ClickCounter::Step::Play:
            if (!ScnAnimates(se_)) {
                counter_.Played();
                return;
            }
            se_->PlayAnimation(act, false, SpineCompleteCallback(this, "counter", [this] { Played(); }));
    }
}

void SpineCounterClick::Played() {
    if (se_) se_->PlayAnimation(loop, true);
    counter_.Played();
}

// ---- the snow globe ----

void SnowTrackPlay::Start() { se_ = ScnHandle(target); }

void SnowTrackPlay::OnEnable() { snow_.Reset(); }

// A click is refused during an act but accepted during the fall that follows, which is why the
// fall's track and its listener are cleared first. Left in place, the old callback could mark the
// new state as settled.
void SnowTrackPlay::OnClick() {
    const SnowRules::Act act = snow_.Click();
    if (act == SnowRules::Act::None) return;
    if (se_) {
        // A fall still under way ends here, its callback with it.
        if (BaseSkCtl* ctl = se_->Controller()) ctl->CleanCompleteListener(track);
        se_->ClearTrack(track);
    }
    ScnSound(au_click);
    if (!ScnAnimates(se_)) {
        ActEnded();
        return;
    }
    se_->PlayAnimation(act == SnowRules::Act::NoSnow ? act_no_snow : act_snow, false,
                       SpineCompleteCallback(this, "snow act", [this] { ActEnded(); }));
}

// Runs after either act. The rules are free again from here on, so the next click may interrupt
// the fall.
void SnowTrackPlay::ActEnded() {
    snow_.ActEnded();
    // With nothing to animate the fall ends at once, and the globe counts as settled for the next
    // click.
    if (!ScnAnimates(se_)) {
        FallEnded();
        return;
    }
    se_->PlayAnimation(loop_no_snow, true);
    // The fall has its own track, so it plays along with the loop on the main one.
    se_->SetAnimation(track, loop_snow_fall, false, SpineCompleteCallback(this, "snow fall", [this] { FallEnded(); }));
}

void SnowTrackPlay::FallEnded() {
    snow_.FallEnded();
    if (se_) se_->PlayAnimation(loop_snow, true);
}

// ---- the pick-up ----

void PickupObjSetStatus::Start() {
    // An object whose status already holds is hidden when the room starts.
    if (target && GameStatusExtension::TypeToBool(param)) target->SetActive(false);
}

void PickupObjSetStatus::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // The status is written on the press itself, without waiting for the animation; busy_ below
    // keeps a second press from restarting that animation.
    GameStatusExtension::SetStatus(param);
    if (!isAnim) {
        ScnSound(au_pick);
        if (target) target->SetActive(false);
        return;
    }
    if (busy_) return;
    busy_ = true;
    ScnSound(au_pick);
    se_ = ScnHandle(target);
    if (!ScnAnimates(se_)) {
        Picked();
        return;
    }
    se_->PlayAnimation(anim_act, false, SpineCompleteCallback(this, "pick", [this] { Picked(); }));
}

void PickupObjSetStatus::Picked() {
    if (target) target->SetActive(false);
    busy_ = false;
}

// ---- the album ----

void VintageSG2::Start() { seBook_ = ScnHandle(target); }

void VintageSG2::OnClick() {
    if (busy_) return;
    // With 3 acts and counter 2, entry 2 plays and the counter becomes 0. An empty list gives play
    // -1 and the click does nothing.
    const AlbumStep step = AlbumNext(counter, static_cast<int>(acts.size()));
    if (step.play < 0) return;
    busy_ = true;
    if (ScnAnimates(seBook_))
        seBook_->PlayAnimation(acts[static_cast<size_t>(step.play)], false,
                               SpineCompleteCallback(this, "album", [this] { busy_ = false; }));
    else
        busy_ = false;
    ScnSound(au_play);
    counter = step.next;
}

// ---- the clock hands ----

void MinuteClick::TurnHand() {
    counter = ClockNext(counter, numLitmit);
    transform()->SetLocalEulerAngles({0, 0, ClockAngle(counter)});
    ScnSound(clickAudioId);
}

void MinuteClick::OnClick() { TurnHand(); }

void HourClick::Start() { seSign_ = ScnHandle(target); }

// The hand turns at once, while the sign changes in steps: actOut, the new skin, actEnter, then
// `loop` if one is named.
void HourClick::OnClick() {
    TurnHand();
    if (!ScnAnimates(seSign_)) {
        Relabel();
        return;
    }
    seSign_->PlayAnimation(actOut, false, SpineCompleteCallback(this, "sign out", [this] { Relabel(); }));
}

// Reads the counter when it runs, so the sign takes the hour current at that moment. The skin is
// changed between the two animations, so the sign enters with its new label.
void HourClick::Relabel() {
    if (!seSign_) return;
    if (BaseSkCtl* ctl = seSign_->Controller()) ctl->ChangeSkin(HourSkin(counter));
    if (!ScnAnimates(seSign_)) return;
    seSign_->PlayAnimation(actEnter, false, SpineCompleteCallback(this, "sign enter", [this] {
                               if (!loop.empty()) seSign_->PlayAnimation(loop, true);
                           }));
}

}  // namespace kesh::scn

KESH_TYPE(kesh::scn::SpineCounterClick) {
    KESH_FIELDS(kesh::scn::SpineCounterClick, target, act, loop, count, statusParam);
    t.Method("OnClick", &kesh::scn::SpineCounterClick::OnClick);
}

KESH_TYPE(kesh::scn::SnowTrackPlay) {
    KESH_FIELDS(kesh::scn::SnowTrackPlay, target, act_snow, loop_snow, act_no_snow, loop_no_snow, loop_snow_fall, track, au_click);
    t.Method("OnClick", &kesh::scn::SnowTrackPlay::OnClick);
}

KESH_TYPE(kesh::scn::PickupObjSetStatus) { KESH_FIELDS(kesh::scn::PickupObjSetStatus, target, param, au_pick, isAnim, anim_act); }

KESH_TYPE(kesh::scn::VintageSG2) {
    KESH_FIELDS(kesh::scn::VintageSG2, target, counter, acts, au_play);
    t.Method("OnClick", &kesh::scn::VintageSG2::OnClick);
}

KESH_TYPE(kesh::scn::MinuteClick) {
    KESH_FIELDS(kesh::scn::MinuteClick, numLitmit, counter, clickAudioId);
    t.Method("OnClick", &kesh::scn::MinuteClick::OnClick);
}

KESH_TYPE(kesh::scn::HourClick) {
    KESH_FIELDS(kesh::scn::HourClick, target, loop, actOut, actEnter);
    t.Method("OnClick", &kesh::scn::HourClick::OnClick);
}
