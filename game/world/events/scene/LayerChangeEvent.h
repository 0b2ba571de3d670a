#pragma once
// LayerChangeEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

// Moves a sprite and a skeleton's renderer to a sorting layer and order.
class LayerChangeEvent : public EventAbstract {
    KESH_OBJECT(LayerChangeEvent, EventAbstract)
public:
    Ptr<SpriteRenderer> sprite;
    Ptr<WorldSkeleton> anim;
    std::string layerName;
    int layerOrder = 0;

    void ChangeOrderSort(const std::string& layer, int order);

protected:
    void EventAction() override { ChangeOrderSort(layerName, layerOrder); }
};

}  // namespace kesh
