#pragma once
// DartTargetPanel: the target's clickable area and the aim. A click on the target sets the aiming
// height there: the aiming line moves to it, the aiming mark shows at the press point, the dart in
// hand rises or sinks to it and the game shows where the right power lies. Dragging the dart in
// hand moves the line with it. Line, mark, ready place and the darts' holders share one frame,
// `board` (this object's parent unless set).

#include <vector>

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/drt/Dart.h"

namespace kesh::drt {

class DartsGameController;

class DartTargetPanel : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(DartTargetPanel, BaseObject)
public:
    Ptr<DartsGameController> game;
    Ptr<RectTransform> board;
    // The horizontal aiming line and the aiming mark.
    Ptr<RectTransform> Line;
    Ptr<RectTransform> frontSight;
    std::vector<Ptr<Dart>> Darts;
    // Where the dart in hand waits.
    Ptr<RectTransform> ReadyPos;
    float height = 0;

    RectTransform* Board();
    // The dart of an index, or none.
    Dart* DartAt(int index) const;
    // A screen point in the board's frame; false when it is not on the screen plane.
    bool ToBoard(Vector2 screenPoint, Vector2& local);
    // The aiming line at a height of the board.
    void LineTo(float y);
    void HideSight();

    void OnPointerClick(PointerEventData& data) override;
    // From a dart's drag: the pointer on the screen.
    void OnDartDragged(Dart* dart, Vector2 screenPoint);
};

}  // namespace kesh::drt
