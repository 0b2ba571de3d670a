#pragma once
// AnimEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Plays one animation of the skeleton on its object.
class AnimEvent : public EventAbstract {
    KESH_OBJECT(AnimEvent, EventAbstract)
public:
    bool isPlayReset = true;
    SpineAssetData spineData;
    std::string animName;
    int trackLine = 0;
    bool loop = false;

    void Awake() override { spineData.ComponentsGet(this); }
    virtual void StartToPlayAnimation();

protected:
    void EventAction() override { StartToPlayAnimation(); }
    void Play();
};

}  // namespace kesh
