#pragma once
// UGUIScrollOnCenter: a snapping list over any scroll view whose content is a row or column of
// buttons. A drag moves the list freely with inertia while the nearest child is tracked; when the
// finger lifts (or a button is clicked) that child is chosen and the content eases to it. The
// value-changed listener is off during the snap, so the snap does not choose again.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

namespace kesh {

// Accepts a child for a key.
using ChildChooseHandler = std::function<bool(Transform*, const std::string&)>;

class UGUIScrollOnCenter : public MonoBehaviour {
    KESH_OBJECT(UGUIScrollOnCenter, MonoBehaviour)
public:
    // Within this many units the snap puts the content exactly on its target.
    static constexpr float snapDistance = 5;

    Ptr<HorizontalOrVerticalLayoutGroup> group;
    float speed = 20;
    int fontSize = 40;
    Ptr<ScrollRect> scroll;
    Ptr<RectTransform> targetPos;
    int currentChildIndex = -1;
    bool isMove = false;
    bool isChange = false;
    std::function<void()> changeAction;
    // Restyles one child by its distance from the start of the row, in item sizes.
    std::function<void(GameObject*, float)> moveChange;
    float intervalTime = 0;
    Vector3 startPos;
    bool hasInit = false;

    void Awake() override { Init(); }
    void Update() override;

    void Init();
    // Binds every child's button to choosing it (and to `action`), lays the row out and chooses the first.
    void ScrollInit(std::function<void()> action = nullptr);
    void ButtonChooseSelf(int index);
    void ButtonChooseSelf(Transform* child);
    // The first child `handler` accepts (by default: named `key`), else child 0.
    void ButtonChooseSelf(const std::string& key, ChildChooseHandler handler = nullptr);
    bool IsMove() const { return isMove; }

    void ScrollMoveEnd(Vector2 value);
    void ChooseEnd();
    void DefalutMoveChange(GameObject* child, float distance);
    void AddMove();

private:
    bool Horizontal() const;
    int ChildCount() const;
    RectTransform* Child(int index) const;
    RectTransform* GroupRect() const;
    Delegate<void(Vector2)> MoveEndListener() { return Delegate<void(Vector2)>(this, &UGUIScrollOnCenter::ScrollMoveEnd); }
};

}  // namespace kesh
