#pragma once
// KnobGG22: one button of the colour bars. It shows its pressed look while held and, on a click
// of the left button or the first finger while the game is controllable, presses its group.

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg22/ColorMgrGG22.h"

namespace kesh::gg22 {

class KnobGG22 : public BaseObject, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    KESH_OBJECT(KnobGG22, BaseObject)
public:
    Ptr<ColorMgrGG22> manager;
    int group = 0;
    bool isUp = false;
    // The normal and the pressed look (children 0 and 1 when unset).
    Ptr<Transform> bg;
    Ptr<Transform> bg2;

    void OnStart() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void Show(bool pressed);
};

}  // namespace kesh::gg22
