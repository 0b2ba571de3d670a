#pragma once
// Snap-to-centre lists. ScrollRectOnCenter is the level strip's list: its items are the strip
// buttons of LevelScrollData; the strip's finger adapter drags it (the UI layer's own drags do
// nothing), and every frame it brings the item at `toIndex` to the middle of its viewport.
// ScrollRectOnCenterShow and ScrollRectOnCenterShowPro restyle the labels of such a list by their
// distance from the middle, in item sizes. Positions are world positions of the items' boxes.

#include <functional>

#include "engine/core/Delegate.h"
#include "engine/time/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/RectInfo.h"

namespace kesh {

class LevelScrollData;

class ScrollRectOnCenter : public ScrollRect {
    KESH_OBJECT(ScrollRectOnCenter, ScrollRect)
public:
    enum class MoveModel { Lerp = 0, Line = 1 };
    // Item centre, viewport centre, content position minus item centre.
    using MoveAction = std::function<void(Vector2, Vector2, Vector3)>;

    // Accumulated drag (in drag units) past which the strip counts as dragged.
    static constexpr float dragThreshold = 0.2f;
    // Content units moved per drag unit.
    static constexpr float dragScale = 60;
    // Items farther than this from the list's own X are never the nearest.
    static constexpr float nearestBound = 4000;
    // Line motion: closer than this, the item is put exactly in the middle.
    static constexpr float lineSnapDistance = 10;

    LevelScrollData* dMgr = nullptr;
    // Easing rate (Lerp) or world units per second (Line).
    float speed = 10;
    int scrollIndex = -1;
    float scrollRealIndex = -1;
    int toIndex = -1;
    MoveModel fistMoveModel = MoveModel::Lerp;
    Event<void()> onDragBegin, onDraging, onDragEnd;
    MoveAction moveAction;
    Vector2 currentDragDelta;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The strip's drag entry points; the pointer drags of the UI layer are ignored.
    void OnBeginDrag();
    void OnDrag(Vector2 delta);
    void OnEndDrag();
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}

    // Centres the item at `index` without easing, at the end of this frame.
    void ScrollIndexImmediately(int index);
    void ChageMoveModel(MoveModel model);

    int ItemCount() const;
    // The rectangle of the item at `index`; none outside the list or for a button that is gone.
    RectTransform* ItemRect(int index) const;
    RectInfo ViewportInfo() const;

    void GetScrollIndex();
    void GetScrollIndexValue();
    // Whether there is an item to bring to the middle; clamps or picks `toIndex`.
    bool CheckCurrentState();
    void GetCurrentIndex();
    // Keeps the content's edges within an eighth of the viewport of its middle.
    bool CheckContentPos();

    void LerpMove(Vector2 itemCenter, Vector2 viewCenter, Vector3 offset);
    void LineMove(Vector2 itemCenter, Vector2 viewCenter, Vector3 offset);

private:
    int NearestItem() const;
    void ShiftContentX(float dx);
    void ShiftContentY(float dy);
    Routine ScrollIndexAtEndOfFrame(int index);
};

class ScrollRectOnCenterShow : public MonoBehaviour {
    KESH_OBJECT(ScrollRectOnCenterShow, MonoBehaviour)
public:
    Color color{1, 1, 1, 1};
    float speed = 20;
    int fontSize = 50;
    // Replaces the default restyling when set.
    std::function<void(ScrollRectOnCenterShow*)> onShow;

    ScrollRectOnCenter* Scroll();
    void Update() override;
    virtual void DefalutMoveChange();

    // The restyled font size at distance `a` (in item sizes) from the middle.
    static int FontSizeAt(int fontSize, float a);

protected:
    // Calls `restyle` with every child of the list's content and its distance from the middle.
    void ForEachChild(const std::function<void(GameObject*, float)>& restyle);

private:
    Ptr<ScrollRectOnCenter> scroll;
};

class ScrollRectOnCenterShowPro : public ScrollRectOnCenterShow {
    KESH_OBJECT(ScrollRectOnCenterShowPro, ScrollRectOnCenterShow)
public:
    void DefalutMoveChange() override;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::ScrollRectOnCenter::MoveModel, "Lerp", "Line")
