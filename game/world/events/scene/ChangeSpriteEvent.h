#pragma once
// ChangeSpriteEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

class SpriteData : public Record {
    KESH_OBJECT(SpriteData, Record)
public:
    Ptr<Sprite> sprite;
    std::string str;
};

// Keeps sprites with text keys; firing it changes nothing.
class ChangeSpriteEvent : public EventAbstract {
    KESH_OBJECT(ChangeSpriteEvent, EventAbstract)
public:
    std::vector<SpriteData> datas;
    Ptr<SpriteRenderer> render;

protected:
    void EventAction() override {}
};

}  // namespace kesh
