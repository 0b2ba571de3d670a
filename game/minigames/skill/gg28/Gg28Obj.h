#pragma once
// Gg28Obj: one picture counter. A left click (or a tap of the first finger) moves its value on,
// unless it is changing, the row is solved or the game is not controllable: the picture in front
// slides out to the right and fades while, 0.1 s later, the other slot slides in from the left
// with the new value's picture; the manager judges then, and the counter takes clicks again
// 0.2 s after that.

#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gg28 {

class Gg28Mgr;

class Gg28Obj : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(Gg28Obj, BaseObject)
public:
    static constexpr float slideSeconds = 0.2f;
    static constexpr float enterDelay = 0.1f;

    int numLitmit = 4;
    int targetValue = 0;
    // Where a new picture enters and an old one leaves (local x).
    float xLeft = -200;
    float xRight = 200;
    // The two picture slots, used in turn.
    std::vector<Ptr<Image>> bgs;
    std::string au_click;
    int counter = 0;
    int curBgIndex = 0;
    bool busy = false;

    void OnStart() override;
    void OnPointerClick(PointerEventData& data) override;
    // The change routine, ungated.
    void Change();
    int value() const { return counter; }

private:
    Image* Slot(int index) const;
    void Enter();

    Ptr<Gg28Mgr> gMgr_;
};

}  // namespace kesh::gg28
