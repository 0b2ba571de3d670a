#pragma once
// Tv53G: the television of a room. Two knobs (ClickRed, ClickRed02) step through eight positions
// and the power button (ClickBlack) switches it on and off; the rules say what each position
// shows. A hidden programme found is recorded under its key in the global save data and
// "CheckAchieve" is posted (and the statuses of `foundForm` are added). The screen skeleton's events fade the two captions; both skeletons'
// events play their sounds on the television's own audio source. The busy flags clear when the
// screen's change, open or close animation ends (or is cut off), and every listener is bound to
// this object, so a destroyed television hears nothing more.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Record.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"
#include "game/minigames/skill/tv53g/Tv53gRules.h"
#include "game/world/machines/SetStatusForm.h"

namespace kesh::tv53g {

// Which screen event does what to the captions ("t1In", "t1Out", "t2In", "t2Out").
class TvEvent : public Record {
    KESH_OBJECT(TvEvent, Record)
public:
    std::string eventName;
    std::string doType;
};

class Tv53G : public MonoBehaviour {
    KESH_OBJECT(Tv53G, MonoBehaviour)
public:
    // The screen, the hidden programme and the power button.
    Ptr<SkeletonGraphic> tvT, eggT, blackT;
    // The two knobs.
    Ptr<Transform> redT, red02T;
    std::string tv_loop = "loop";
    std::string au_click;
    int year = 52;
    Ptr<AudioSource> au;
    std::vector<TvEvent> tvEvents;
    Ptr<Graphic> tui, tui2;
    // Statuses added whenever a hidden programme is found, for the room to react to (optional).
    Ptr<SetStatusForm> foundForm;

    void Awake() override;

    void ClickRed() { TurnKnob(0); }
    void ClickRed02() { TurnKnob(1); }
    void ClickBlack();

    const Tv53gRules& Rules() const { return rules_; }
    bool RedBusy() const { return redBusy_; }
    bool BlackBusy() const { return blackBusy_; }
    bool TvClosed() const { return rules_.Closed(); }

private:
    void TurnKnob(int knob);
    void PlayTV();
    // Shows what the knobs tune once the set is on; records a hidden programme found.
    void ShowChannel();
    void Found(const Programme& p);
    void HideCaptions();
    void StopSound();

    void OnScreenEvent(skeleton::TrackEntry* entry, const skeleton::AnimationEvent* event);
    void OnProgrammeEvent(skeleton::TrackEntry* entry, const skeleton::AnimationEvent* event);
    void PlaySound(const std::string& eventName);
    // The screen's change and power animations: each runs its step once when it completes or is
    // cut off (a screen without a skeleton runs it at once).
    void OnScreenEntryDone(skeleton::TrackEntry* entry);
    void ChangeDone();
    void PowerDone();

    skeleton::AnimationState* State(const Ptr<SkeletonGraphic>& sk) const;

    Tv53gRules rules_;
    bool redBusy_ = false;
    bool blackBusy_ = false;
    skeleton::TrackEntry* changeEntry_ = nullptr;
    skeleton::TrackEntry* powerEntry_ = nullptr;
};

}  // namespace kesh::tv53g
