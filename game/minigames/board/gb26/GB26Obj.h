#pragma once
// GB26Obj: a fixed piece of the beam board. Its arrow (direction 0 down, 1 left, 2 up, 3 right)
// turns the beam and its colour recolours it; a left click (or the first finger) turns it a
// quarter clockwise, with its picture, and the beam is drawn again. A second click within 0.3 s,
// or any once the board is solved, does nothing.

#include <string>

#include "engine/core/Transform.h"
#include "framework/media/widgets/KeshUIInput.h"
#include "game/minigames/board/gb26/Gb26Rules.h"

KESH_ENUM_NAMES(kesh::gb26::ColorType, "None", "Red", "Pink", "Green", "Blue", "Yellow");

namespace kesh::gb26 {

class GB26Data;
class GB26Mgr;

class GB26Obj : public KeshUIInput {
    KESH_OBJECT(GB26Obj, KeshUIInput)
public:
    Ptr<GB26Data> dataMgr;
    Ptr<GB26Mgr> mgr;
    // The turning picture: child 0 unless set.
    Ptr<Transform> bg;
    int id = 0;
    ColorType colorType = ColorType::None;
    int direction = 0;
    std::string au_click;

    void OnStart() override;
    void OnPointerClick(PointerEventData& data) override;

    void OnClick();
    void UpdateBg();
    void NotBusy() { busy_ = false; }
    RowCol Dir() const { return ArrowOf(direction); }
    bool Busy() const { return busy_; }
    float BgZEuler() const { return bgZEuler_; }

private:
    float bgZEuler_ = 0;
    bool busy_ = false;
};

}  // namespace kesh::gb26
