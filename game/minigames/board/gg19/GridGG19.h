#pragma once
// GridGG19: one door tile. Its doors come from its type, turned as its picture (child 0) stands
// at the start; a left click (or the first finger) turns tile and picture a quarter clockwise and
// the board looks for the road again. A click while the tile is dragged does nothing.

#include "engine/core/Transform.h"
#include "framework/media/widgets/KeshUIInput.h"
#include "game/minigames/board/gg19/Gg19Rules.h"

KESH_ENUM_NAMES(kesh::gg19::GridType, "One", "Two", "Three");

namespace kesh::gg19 {

class GridMgrGG19;

class GridGG19 : public KeshUIInput {
    KESH_OBJECT(GridGG19, KeshUIInput)
public:
    Ptr<GridMgrGG19> manager;
    // The tile picture: child 0 unless set.
    Ptr<Transform> bg;
    GridType gridType = GridType::One;

    void OnAwake() override;
    void OnPointerClick(PointerEventData& data) override;

    void OnClick();
    void UpdateDoors() { doors_ = Turned(doors_); }
    void UpdateBg();
    virtual void SetPos(Vector2 /*p*/) {}

    const Gg19Doors& Doors() const { return doors_; }
    bool IsOpenInDir(RowCol dir) const { return gg19::IsOpenInDir(doors_, dir); }
    float BgZEuler() const { return bgZEuler_; }
    bool ColorBlock() const { return colorBlock_; }
    bool IsDrag() const { return isDrag_; }
    Vector2 Pos() const { return pos_; }

    // Set by the manager: the tile's cell.
    RowCol gridCoord;

protected:
    static bool FirstLeft(const PointerEventData& data);
    RectTransform* Rect() { return dynamic_cast<RectTransform*>(transform()); }

    bool colorBlock_ = false;
    bool isDrag_ = false;
    Vector2 pos_;

private:
    Gg19Doors doors_{};
    float bgZEuler_ = 0;
};

}  // namespace kesh::gg19
