#pragma once
// The small clickable toys of a room, each bound to a button of the scene (OnClick) or, for the
// pick-up, to a press on its own object: a click counter whose last click sets a status, a snow
// globe, a pick-up that hides its object, an album paging through its animations, and the two
// hands of a clock (the hour hand relabels its sign). Counters start afresh with each visit;
// every animation callback is bound to its component.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/skill/scn/ScnRules.h"
#include "game/world/status/StatusParam.h"

namespace kesh::scn {

class SpineCounterClick : public MonoBehaviour {
    KESH_OBJECT(SpineCounterClick, MonoBehaviour)
public:
    Ptr<GameObject> target;
    std::string act = "act", loop = "loop";
    int count = 3;
    StatusParam statusParam;

    void Start() override;
    void OnEnable() override;
    void OnClick();
    const ClickCounter& Counter() const { return counter_; }

private:
    void Played();
    std::unique_ptr<SpineEntity> se_;
    ClickCounter counter_;
};

class SnowTrackPlay : public MonoBehaviour {
    KESH_OBJECT(SnowTrackPlay, MonoBehaviour)
public:
    Ptr<GameObject> target;
    std::string act_snow = "act_snow", loop_snow = "loop_snow", act_no_snow = "act_no_snow", loop_no_snow = "loop_no_snow",
                loop_snow_fall = "loop_snow_fall";
    int track = 1;
    std::string au_click;

    void Start() override;
    void OnEnable() override;
    void OnClick();
    const SnowRules& Snow() const { return snow_; }

private:
    void ActEnded();
    void FallEnded();
    std::unique_ptr<SpineEntity> se_;
    SnowRules snow_;
};

class PickupObjSetStatus : public MonoBehaviour, public IPointerDownHandler {
    KESH_OBJECT(PickupObjSetStatus, MonoBehaviour)
public:
    Ptr<GameObject> target;
    StatusParam param;
    std::string au_pick;
    bool isAnim = false;
    std::string anim_act = "act";

    void Start() override;
    void OnPointerDown(PointerEventData& e) override;
    bool Busy() const { return busy_; }

private:
    void Picked();
    std::unique_ptr<SpineEntity> se_;
    bool busy_ = false;
};

class VintageSG2 : public MonoBehaviour {
    KESH_OBJECT(VintageSG2, MonoBehaviour)
public:
    Ptr<GameObject> target;
    int counter = 0;
    std::vector<std::string> acts;
    std::string au_play;

    void Start() override;
    void OnClick();
    bool Busy() const { return busy_; }

private:
    std::unique_ptr<SpineEntity> seBook_;
    bool busy_ = false;
};

// The minute hand: each click turns it 30 degrees clockwise, round at numLitmit.
class MinuteClick : public MonoBehaviour {
    KESH_OBJECT(MinuteClick, MonoBehaviour)
public:
    int numLitmit = 12;
    int counter = 0;
    std::string clickAudioId;

    virtual void OnClick();

protected:
    void TurnHand();
};

// The hour hand: turns like the minute hand and relabels its sign (target) with the hour's skin.
class HourClick : public MinuteClick {
    KESH_OBJECT(HourClick, MinuteClick)
public:
    Ptr<GameObject> target;
    std::string loop = "loop", actOut = "act_out", actEnter = "act_enter";

    void Start() override;
    void OnClick() override;

private:
    void Relabel();
    std::unique_ptr<SpineEntity> seSign_;
};

}  // namespace kesh::scn
