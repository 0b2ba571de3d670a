#pragma once
// SpriteChangeEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

class SpriteInfo : public Record {
    KESH_OBJECT(SpriteInfo, Record)
public:
    Ptr<Sprite> sprite;
    std::string str = "0";
};

// Steps a renderer through a list of sprites; on while the correct one shows.
class SpriteChangeEvent : public SwitchEvent {
    KESH_OBJECT(SpriteChangeEvent, SwitchEvent)
public:
    Ptr<SpriteRenderer> render;
    std::vector<SpriteInfo> sprites;
    int currentIndex = 0;
    int correctIndex = 0;

    // Finds the renderer; an initiative flag does not fire this kind.
    void Start() override;
    void ChangeSwitch() override;
};

}  // namespace kesh
