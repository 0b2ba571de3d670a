#pragma once
// ShaderFloatMoveEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

// Tweens a named float of some materials.
class ShaderFloatMoveEvent : public EventAbstract {
    KESH_OBJECT(ShaderFloatMoveEvent, EventAbstract)
public:
    Ptr<GameObject> go;
    float totalTime = 1;
    std::vector<Ptr<Material>> material;
    std::string valueName;
    float from = 0;
    float to = 1;
    void Awake() override;

protected:
    void EventAction() override;
};

}  // namespace kesh
