/*
 * Runs a television from its knobs and power button: clicks change the rules' state, and the
 * channel the rules report picks the animations on the screen and programme skeletons. Each
 * accepted click sets a busy flag; the screen's change or power animation is remembered by its
 * track entry, and that entry's complete or end event clears the flag. Events coming back from the
 * skeletons drive the captions and sounds. Awake has to run first, since it builds the rules for
 * `year` and attaches the listeners.
 */
#include "game/minigames/skill/tv53g/Tv53G.h"

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/tweenlib/Shortcuts.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/data/SaveDataManager.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::tv53g {

namespace {
constexpr float kTv53gCaptionFade = 0.2f;
}  // namespace

skeleton::AnimationState* Tv53G::State(const Ptr<SkeletonGraphic>& sk) const {
    if (!sk) return nullptr;
    // Initialised on demand, so Awake can attach its listeners even if the graphic has not set
    // itself up yet.
    if (!sk->IsValid()) sk->Initialize(false);
    return sk->state();
}

void Tv53G::Awake() {
    rules_ = Tv53gRules(year);
    if (skeleton::AnimationState* s = State(tvT)) {
        s->OnEvent.Add(skeleton::AnimationEventEvent::Handler(this, &Tv53G::OnScreenEvent));
        s->OnComplete.Add(skeleton::TrackEntryEvent::Handler(this, &Tv53G::OnScreenEntryDone));
        s->OnEnd.Add(skeleton::TrackEntryEvent::Handler(this, &Tv53G::OnScreenEntryDone));
    }
    if (skeleton::AnimationState* s = State(eggT))
        s->OnEvent.Add(skeleton::AnimationEventEvent::Handler(this, &Tv53G::OnProgrammeEvent));
    State(blackT);
}

void Tv53G::TurnKnob(int knob) {
    if (redBusy_) return;
    redBusy_ = true;
    const int count = rules_.Turn(knob);
    if (!au_click.empty()) AudioSystem::PlayAudioWith(au_click);
    if (Transform* t = knob == 0 ? redT.get() : red02T.get()) t->SetLocalEulerAngles({0, 0, Tv53gRules::KnobAngle(count)});
    // With the set off the knob still turns and keeps its position, but no animation will come to
    // clear redBusy_, so it is cleared here.
    if (rules_.Closed()) {
        redBusy_ = false;
        return;
    }
    PlayTV();
}

void Tv53G::PlayTV() {
    StopSound();
    skeleton::AnimationState* screen = State(tvT);
    skeleton::AnimationState* egg = State(eggT);
    skeleton::TrackEntry* change = screen ? screen->SetAnimation(0, "act-change", false) : nullptr;
    const Channel channel = rules_.CurrentChannel();
    if (channel != Channel::Normal) HideCaptions();
    if (channel == Channel::Hidden) {
        // Tuned is empty when the set is off, while CurrentChannel ignores the power, so this
        // dereference relies on TurnKnob returning before PlayTV when closed.
        const Programme p = *rules_.Tuned();
        if (screen) screen->AddAnimation(0, "hide", false, 0);
        if (egg) egg->SetAnimation(0, std::string(p.animation), true);
        Found(p);
    } else {
        if (screen) screen->AddAnimation(0, channel == Channel::Normal ? tv_loop : std::string("loop-other"), true, 0);
        if (egg) egg->SetAnimation(0, "hide", false);
    }
    changeEntry_ = change;
    // Without a change entry no event will arrive to clear redBusy_.
    if (!change) ChangeDone();
}

void Tv53G::ShowChannel() {
    skeleton::AnimationState* screen = State(tvT);
    skeleton::AnimationState* egg = State(eggT);
    switch (rules_.CurrentChannel()) {
        case Channel::Normal:
            if (screen) screen->SetAnimation(0, tv_loop, true);
            break;
        case Channel::Hidden: {
            const Programme p = *rules_.Tuned();
            if (screen) screen->SetAnimation(0, "hide", false);
            if (egg) egg->SetAnimation(0, std::string(p.animation), true);
            Found(p);
            break;
        }
        case Channel::Other:
            if (screen) screen->SetAnimation(0, "loop-other", true);
            break;
    }
}

// Runs each time a programme is tuned or the set is switched on to one: the saved 1 stays the
// same, but the event is posted and the form called again.
void Tv53G::Found(const Programme& p) {
    Keshgame::SaveDataManager::Global().SetInt(std::string(p.key), 1);
    KeshEventCenter::PostEvent("CheckAchieve");
    if (foundForm) foundForm->CallToAdd();
}

void Tv53G::ClickBlack() {
    if (blackBusy_) return;
    blackBusy_ = true;
    const bool on = rules_.TogglePower();
    if (!au_click.empty()) AudioSystem::PlayAudioWith(au_click);
    skeleton::AnimationState* screen = State(tvT);
    if (skeleton::AnimationState* button = State(blackT)) button->SetAnimation(0, on ? "loop1" : "loop2", true);
    if (!on) {
        HideCaptions();
        StopSound();
    }
    skeleton::TrackEntry* entry = screen ? screen->SetAnimation(0, on ? "act-open" : "act-close", false) : nullptr;
    powerEntry_ = entry;
    if (!entry) PowerDone();
}

// OnComplete and OnEnd both arrive here, for the loops as well; only an entry still remembered
// runs its step. The pointer is cleared before the step because PowerDone starts another
// animation, which ends the power entry, and that end event would otherwise run PowerDone again.
void Tv53G::OnScreenEntryDone(skeleton::TrackEntry* entry) {
    if (!entry) return;
    if (entry == changeEntry_) {
        changeEntry_ = nullptr;
        ChangeDone();
    }
    if (entry == powerEntry_) {
        powerEntry_ = nullptr;
        PowerDone();
    }
}

void Tv53G::ChangeDone() { redBusy_ = false; }

void Tv53G::PowerDone() {
    if (rules_.Closed()) {
        if (skeleton::AnimationState* screen = State(tvT)) screen->SetAnimation(0, "loop-close", true);
        // A caption event during the closing animation could have started a fade after ClickBlack
        // hid the captions, so they are hidden again.
        HideCaptions();
    } else {
        ShowChannel();
    }
    blackBusy_ = false;
}

void Tv53G::HideCaptions() {
    for (Graphic* g : {tui.get(), tui2.get()}) {
        if (!g) continue;
        // A fade still running would write its own alpha over the 0 set below.
        tweenlib::Tweens::Kill(g);
        Color c = g->color;
        c.a = 0;
        g->color = c;
    }
}

void Tv53G::StopSound() {
    if (au) au->Stop();
}

void Tv53G::OnScreenEvent(skeleton::TrackEntry*, const skeleton::AnimationEvent* event) {
    if (!event || !event->data) return;
    const std::string& name = event->data->name;
    // The loop does not stop at the first match: entries sharing an event name are all applied, so
    // one event can fade one caption out and the other in.
    for (const TvEvent& e : tvEvents) {
        if (e.eventName != name) continue;
        const CaptionAction a = Tv53gRules::CaptionFor(e.doType);
        Graphic* g = a.caption == 0 ? tui.get() : a.caption == 1 ? tui2.get() : nullptr;
        if (g) tweenlib::DOFade(g, a.alpha, kTv53gCaptionFade);
    }
    PlaySound(name);
}

void Tv53G::OnProgrammeEvent(skeleton::TrackEntry*, const skeleton::AnimationEvent* event) {
    if (event && event->data) PlaySound(event->data->name);
}

// An unknown event or a missing clip returns before the source is touched, so the current sound
// plays on; otherwise the new clip replaces it.
void Tv53G::PlaySound(const std::string& eventName) {
    const std::string_view id = Tv53gRules::SoundFor(eventName);
    if (id.empty() || !au) return;
    AudioClip* clip = AudioSystem::GetAudioWith(std::string(id));
    if (!clip) return;
    au->clip = clip;
    au->loop = false;
    au->Play();
}

}  // namespace kesh::tv53g

KESH_TYPE(kesh::tv53g::TvEvent) { KESH_FIELDS(kesh::tv53g::TvEvent, eventName, doType); }

KESH_TYPE(kesh::tv53g::Tv53G) {
    KESH_FIELDS(kesh::tv53g::Tv53G, tvT, eggT, blackT, redT, red02T, tv_loop, au_click, year, au, tvEvents, tui, tui2,
                foundForm);
    t.Method("ClickRed", &kesh::tv53g::Tv53G::ClickRed);
    t.Method("ClickRed02", &kesh::tv53g::Tv53G::ClickRed02);
    t.Method("ClickBlack", &kesh::tv53g::Tv53G::ClickBlack);
}
