#pragma once
// The drag kit of the screens. Positions handed over by the pointer are screen pixels written as
// world positions, so the elements live on an overlay canvas; eased moves step towards their
// target by clamp(speed x frame time, 0, 1) and every written world position has z 0.
// DragItem: a UI element that follows the pointer while it is dragged and reports the phases.
// GridDragItem and the grid tweeners: a row or column that lays its children out every frame and
// opens a gap where a hovering item would land. UIDragAreaForm and UIDragItemForm: drop areas
// holding a few items side by side, and items gliding to their slot when not dragged.

#include <utility>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace kesh {

// An editor-bound event with the pointer data.
using PointEvent = CallbackList<PointerEventData&>;

// t of one eased step.
float DragEaseFactor(float speed);

class DragItem : public MonoBehaviour,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IPointerDownHandler,
                 public IPointerClickHandler {
    KESH_OBJECT(DragItem, MonoBehaviour)
public:
    bool hasOffset = false;
    bool hasTween = false;
    float speed = 5;
    PointEvent onDragBegin;
    PointEvent onDrag;
    PointEvent onDragEnd;
    // Grab offset of the current drag.
    Vector2 offset;

    // Own rectangle, cached on first use.
    RectTransform* Rect();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // Empty: they only keep presses and clicks from falling through.
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {}

private:
    Ptr<RectTransform> rect;
};

class GridTweener;

class GridDragItem : public DragItem {
    KESH_OBJECT(GridDragItem, DragItem)
public:
    Ptr<GridTweener> grider;
    // Holds the item while dragged; the nearest parent canvas when unset.
    Ptr<Transform> emptyPar;
    CallbackList<> onGridIn;

    Transform* EmptyPar();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
};

class GridTweener : public MonoBehaviour {
    KESH_OBJECT(GridTweener, MonoBehaviour)
public:
    // Reference pivot of the children.
    Vector2 pivot{0.5f, 0.5f};
    // Extra height of the drop zone.
    float sideSize = 20;
    bool hasTween = false;
    float speed = 5;
    bool isReverse = false;
    // Horizontal: x leading, y trailing; vertical: z top, w bottom.
    Vector4 padding;
    float spacing = 0;
    // Target of each child, rebuilt every frame.
    std::vector<Vector2> tarPosList;
    // Items hovering over the grid with the index each would take, in arrival order.
    std::vector<std::pair<Ptr<RectTransform>, int>> itemDic;

    RectTransform* Rect();

    void Update() override;
    // Lays out at once.
    void Reposition();
    void AddItem(RectTransform* item, int index);
    void RemoveItem(RectTransform* item);
    // Re-parents a pending item inside the drop zone under the grid at its recorded index.
    bool AddItemToChild(RectTransform* item);
    bool CheckItemIn(RectTransform* item);
    std::vector<RectTransform*> GetIndexItem(int index);
    void TarPosMove();
    // Records the item at its landing index while it is inside, forgets it otherwise.
    void DisposeItem(RectTransform* item);

    virtual Vector2 Anchor() { return Rect()->pivot; }
    // The base lays nothing out; the row and the column do.
    virtual void SetSizeAndPos() {}
    virtual Vector2 TarPosTransition(Vector2 pos) { return pos; }

protected:
    // Whether a child at `child` lies after an item at `item` along the layout.
    virtual bool LiesAfter(Vector3 /*item*/, Vector3 /*child*/) const { return false; }
    // Live pending entries only.
    void DropDead();

private:
    Ptr<RectTransform> rect;
};

class HorizontalGridTweener : public GridTweener {
    KESH_OBJECT(HorizontalGridTweener, GridTweener)
public:
    void SetSizeAndPos() override;
    Vector2 TarPosTransition(Vector2 pos) override;

protected:
    bool LiesAfter(Vector3 item, Vector3 child) const override { return isReverse ? item.x > child.x : item.x < child.x; }

private:
    Vector2 Target(float c, float width) { return {(c + width / 2) * (isReverse ? -1.0f : 1.0f), 0.5f}; }
};

class VerticalGridTweener : public GridTweener {
    KESH_OBJECT(VerticalGridTweener, GridTweener)
public:
    void SetSizeAndPos() override;
    Vector2 TarPosTransition(Vector2 pos) override;

protected:
    bool LiesAfter(Vector3 item, Vector3 child) const override { return isReverse ? item.y < child.y : item.y > child.y; }

private:
    Vector2 Target(float c, float height) { return {0, (c + height / 2) * (isReverse ? 1.0f : -1.0f)}; }
};

class UIDragItemForm;

class UIDragAreaForm : public MonoBehaviour {
    KESH_OBJECT(UIDragAreaForm, MonoBehaviour)
public:
    // Step between neighbouring slots.
    Vector2 offset{140, 0};
    int maxItemNum = 4;
    std::vector<Ptr<UIDragItemForm>> itemList;

    bool SetItem(UIDragItemForm* item);
    int GetItemIndex(const UIDragItemForm* item) const;
    // Puts `newItem` at the place of `item` here and `item` at newItem's place in its area.
    bool ExchangeItem(UIDragItemForm* item, UIDragItemForm* newItem);
    // The slot of the item, centred on the area.
    Vector2 GetItemPos(const UIDragItemForm* item) const;
    // Empties the list and returns the object to the scene pool.
    void CollectSelf();

    // Drops destroyed items; called before every read.
    void DropDead();
    // Takes the item off the list without touching its area.
    void Internal_Remove(const UIDragItemForm* item);

private:
    std::vector<Ptr<UIDragItemForm>>& Items() {
        DropDead();
        return itemList;
    }
};

class UIDragItemForm : public MonoBehaviour {
    KESH_OBJECT(UIDragItemForm, MonoBehaviour)
public:
    // An item dropped where no area takes it stays with its old area.
    bool isReturn = false;
    float speed = 10;
    Ptr<Graphic> graphic;
    Ptr<Transform> moveTrans;
    // Resting place without an area; may be unset.
    Ptr<Transform> emptyTrans;
    CallbackList<UIDragAreaForm*> onSetTarget;
    bool isDrag = false;

    UIDragAreaForm* DependTarget() const { return dependTarget.get(); }
    void SetDependTarget(UIDragAreaForm* area);

    // Also hooks DragBegin and DragEnd to a drag item on the same object.
    void Awake() override;
    void Update() override;
    void DragBegin();
    void DragEnd(PointerEventData& e);

private:
    Ptr<UIDragAreaForm> dependTarget;
};

}  // namespace kesh
