#pragma once
// AntiSampleDevice: makes the kit judge the system language of a sample device while its scene is
// loaded, so that the kit's samples show what a player with that language sees on any machine.
// Put it first in the scene: the buttons judge the language when they are created.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class AntiSampleDevice : public MonoBehaviour {
    KESH_OBJECT(AntiSampleDevice, MonoBehaviour)
public:
    // A locale name such as "zh_CN" or "en_GB".
    std::string locale = "zh_CN";

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace kesh
