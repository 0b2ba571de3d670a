#pragma once
// AnimSwitchEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>
#include <vector>

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Steps through a list of animations; on while the correct one plays.
class AnimSwitchEvent : public SwitchEvent {
    KESH_OBJECT(AnimSwitchEvent, SwitchEvent)
public:
    SpineAssetData spineData;
    std::vector<std::string> animNames;
    int currentAnimIndex = 0;
    int correctAnimIndex = 0;
    bool loop = false;
    int trackLine = 0;

    void Awake() override { spineData.ComponentsGet(this); }
    void ChangeSwitch() override;
};

}  // namespace kesh
