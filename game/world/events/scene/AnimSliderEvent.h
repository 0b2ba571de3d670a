#pragma once
// AnimSliderEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Holds an animation at the point of the slider value, between the fractions startTime and stopTime.
class AnimSliderEvent : public SliderEvent {
    KESH_OBJECT(AnimSliderEvent, SliderEvent)
public:
    SpineAssetData spineData;
    float startTime = 0;
    float stopTime = 1;
    std::string animName;
    std::string animBasicName;
    int trackLine = 0;
    bool loop = false;

    void Awake() override { spineData.ComponentsGet(this); }
    void SetAnimTime();

protected:
    void EventAction() override { SetAnimTime(); }
};

}  // namespace kesh
