/*
 * Keeps one child of a layout group selected and glides the group until that child sits at the
 * leading padding. ScrollInit wires the child buttons and selects child 0. While the user scrolls,
 * ScrollMoveEnd tracks the nearest child, and on release Update selects it through
 * ButtonChooseSelf. Selecting detaches the scroll listener for the glide, and AddMove attaches it
 * again shortly after the group snaps into place. ChooseEnd reports each child's distance
 * throughout, so labels can fade and tilt.
 */
#include "game/screens/UGUIScrollOnCenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kesh {

namespace {

constexpr float addMoveDelay = 0.02f;
constexpr float inertiaDeceleration = 0.01f;

bool FirstTouchEnded() {
    if (Input::GetMouseButtonUp(0)) return true;
    return Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended;
}

}  // namespace

bool UGUIScrollOnCenter::Horizontal() const { return dynamic_cast<HorizontalLayoutGroup*>(group.get()) != nullptr; }

// Null without a group or when its transform is not a RectTransform; callers check for this before
// moving anything.
RectTransform* UGUIScrollOnCenter::GroupRect() const { return group ? dynamic_cast<RectTransform*>(group->transform()) : nullptr; }

int UGUIScrollOnCenter::ChildCount() const { return group ? group->transform()->childCount() : 0; }

RectTransform* UGUIScrollOnCenter::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return dynamic_cast<RectTransform*>(group->transform()->GetChild(index));
}

// Runs its body once, so the scroll listener is not added twice. It overwrites moveChange, so a
// custom handler has to be set after the first call.
void UGUIScrollOnCenter::Init() {
    if (hasInit) return;
    hasInit = true;
    Ptr<UGUIScrollOnCenter> self(this);
    moveChange = [self](GameObject* child, float d) {
        if (self) self->DefalutMoveChange(child, d);
    };
    group = Ptr<HorizontalOrVerticalLayoutGroup>(gameObject()->GetComponentInChildren<HorizontalOrVerticalLayoutGroup>(true));
    scroll = Ptr<ScrollRect>(gameObject()->GetComponentInParent<ScrollRect>(true));
    if (scroll) scroll->onValueChanged.AddListener(MoveEndListener());
    targetPos = Ptr<RectTransform>(GroupRect());
    startPos = transform()->localPosition();
}

void UGUIScrollOnCenter::ScrollInit(std::function<void()> action) {
    Init();
    for (int i = 0; i < ChildCount(); ++i) {
        RectTransform* child = Child(i);
        auto* button = child ? child->GetComponent<Button>() : nullptr;
        if (!button) continue;
        // Clears earlier listeners so that calling ScrollInit again, for instance after the
        // children change, does not make a click act twice. Listeners added elsewhere are dropped
        // as well.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(Delegate<void()>(this, "choose", [this, child] { ButtonChooseSelf(child); }));
        if (action) button->onClick.AddListener(Delegate<void()>(this, "action", action));
    }
    // The children's anchored positions must be up to date before one is selected, because the
    // glide target is computed from them.
    if (RectTransform* rect = GroupRect()) LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (ChildCount() > 0) ButtonChooseSelf(0);
}

// An empty group sets the index to -1; an index outside a non-empty group leaves the selection as
// it was.
void UGUIScrollOnCenter::ButtonChooseSelf(int index) {
    if (ChildCount() == 0) {
        currentChildIndex = -1;
        return;
    }
    RectTransform* child = Child(index);
    if (!child) return;
    // The glide itself moves the scroll content, and ScrollMoveEnd would take that for user
    // scrolling and pick another child.
    if (scroll) scroll->onValueChanged.RemoveListener(MoveEndListener());
    currentChildIndex = index;
    // Called after currentChildIndex is set, so the handler reads the new selection. It also runs
    // when the same child is chosen again.
    if (changeAction) changeAction();
    isChange = false;
    targetPos = Ptr<RectTransform>(child);
    isMove = true;
}

void UGUIScrollOnCenter::ButtonChooseSelf(Transform* child) {
    for (int i = 0; i < ChildCount(); ++i)
        if (Child(i) == child) {
            ButtonChooseSelf(i);
            return;
        }
}

// Without a handler, the key is compared with the child's object name. If no child matches, the
// first one is selected.
void UGUIScrollOnCenter::ButtonChooseSelf(const std::string& key, ChildChooseHandler handler) {
    if (!handler) handler = [](Transform* child, const std::string& k) { return child->gameObject()->name == k; };
    for (int i = 0; i < ChildCount(); ++i)
        if (handler(Child(i), key)) {
            ButtonChooseSelf(i);
            return;
        }
    ButtonChooseSelf(0);
}

void UGUIScrollOnCenter::Update() {
    // isChange is set by ScrollMoveEnd, so a release counts only after the content has actually
    // scrolled; selecting the child clears it again.
    if (isChange) {
        intervalTime += Time::deltaTime();
        if (FirstTouchEnded()) ButtonChooseSelf(currentChildIndex);
    }
    if (!isMove) return;
    RectTransform* rect = GroupRect();
    if (!rect || !targetPos) {
        isMove = false;
        return;
    }
    // The scroll view's own momentum would pull against the glide; ScrollMoveEnd turns it back on
    // for the next drag.
    if (scroll) scroll->inertia = false;
    Vector2 now = rect->anchoredPosition;
    // The group moves opposite to the child. With left padding 10 and a child at x = 300, the
    // target is 10 - 300 = -290, and the other axis keeps its value. A group that is not
    // horizontal is treated as vertical.
    Vector2 target = Horizontal() ? Vector2{static_cast<float>(group->padding.left) - targetPos->anchoredPosition.x, now.y}
                                  : Vector2{now.x, static_cast<float>(group->padding.top) - targetPos->anchoredPosition.y};
    // The interpolation covers a fraction of the remaining distance per frame and slows as it
    // nears, so the last stretch is set exactly to let the move end.
    if (Vector2::Distance(now, target) < snapDistance) {
        rect->anchoredPosition = target;
        isMove = false;
        // The listener returns after a short delay, not in the same step as the final position
        // change.
        Invoke("AddMove", addMoveDelay);
    } else {
        rect->anchoredPosition = Vector2::Lerp(now, target, Time::deltaTime() * speed);
    }
    ChooseEnd();
}

void UGUIScrollOnCenter::AddMove() {
    if (scroll) scroll->onValueChanged.AddListener(MoveEndListener());
}

// Runs for each scroll change. It only updates currentChildIndex; changeAction waits until the
// release selects the child.
void UGUIScrollOnCenter::ScrollMoveEnd(Vector2) {
    RectTransform* rect = GroupRect();
    if (ChildCount() == 0 || !rect) return;
    // Only the first change of a drag records the start position and resets the time.
    if (!isChange) {
        startPos = transform()->localPosition();
        intervalTime = 0;
    }
    isChange = true;
    if (scroll) {
        scroll->inertia = true;
        scroll->decelerationRate = inertiaDeceleration;
    }
    const bool horizontal = Horizontal();
    float best = 0;
    for (int i = 0; i < ChildCount(); ++i) {
        RectTransform* child = Child(i);
        if (!child) continue;
        // This is the offset from the place Update would glide the child to: with padding 10 and
        // the group at -290, a child at 300 gives 0 and one at 500 gives 200.
        float d = horizontal ? child->anchoredPosition.x + rect->anchoredPosition.x - static_cast<float>(group->padding.left)
                             : child->anchoredPosition.y + rect->anchoredPosition.y - static_cast<float>(group->padding.top);
        if (i == 0 || std::fabs(d) < best) {  // the first of equal distances wins
            best = std::fabs(d);
            currentChildIndex = i;
        }
    }
    ChooseEnd();
}

// Passes each child's distance in units of its own size: with the group at -290, a child at 500
// that is 200 wide gives 210 / 200 = 1.05. A child of zero size reports 0.
void UGUIScrollOnCenter::ChooseEnd() {
    RectTransform* rect = GroupRect();
    if (!moveChange || !rect) return;
    const bool horizontal = Horizontal();
    const bool vertical = dynamic_cast<VerticalLayoutGroup*>(group.get()) != nullptr;
    for (int i = 0; i < ChildCount(); ++i) {
        RectTransform* child = Child(i);
        if (!child) continue;
        Rect r = child->rect();
        float a = 0;
        if (horizontal && r.width > 0) a = (rect->anchoredPosition.x + child->anchoredPosition.x) / r.width;
        if (vertical && r.height > 0) a = (rect->anchoredPosition.y + child->anchoredPosition.y) / r.height;
        moveChange(child->gameObject(), std::fabs(a));
    }
}

void UGUIScrollOnCenter::DefalutMoveChange(GameObject* child, float d) {
    Text* label = child ? child->GetComponentInChildren<Text>(true) : nullptr;
    if (!label) return;
    label->fontSize = fontSize;
    // Loses a tenth of the opacity per unit of distance: d = 3 gives 0.7, and from d = 10 on the
    // label is fully transparent.
    label->color = Color{0, 0, 0, std::max(0.f, 1 - 0.1f * d)};
    // The tilt grows quickly at first and never reaches 90 degrees: d = 1 gives 45 and d = 3 gives
    // 67.5.
    label->transform()->SetLocalEulerAngles({d * 90 / (d + 1), 0, 0});
    label->SetVerticesDirty();
}

}  // namespace kesh

KESH_TYPE(kesh::UGUIScrollOnCenter) {
    using kesh::UGUIScrollOnCenter;
    KESH_FIELDS(UGUIScrollOnCenter, speed, fontSize);
    // Update schedules this method through Invoke by this name, so the two strings must stay the
    // same.
    t.Method("AddMove", &UGUIScrollOnCenter::AddMove);
}
