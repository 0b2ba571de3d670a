/*
 * Turns each frame's mouse, touch and key input into handler calls on game objects. Process serves
 * the selected object first, then touches, the mouse and the navigation keys. Each pointer's
 * PointerEventData stays in `pointers` between frames, which is how a press is later matched with
 * its drag, release or click. For a pointer, the position is set first, a raycast then finds the
 * object beneath, and Press, Release, EnterExit and Drag work from that stored result.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/RunState.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Input.h"
#include "engine/input/Raycasters.h"
#include "engine/time/Time.h"

namespace kesh {

GameObject* BaseEventData::selectedObject() const { return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr; }

// A Behaviour must be active and enabled, while other components follow their object's active
// state. The null and liveness tests come first because the later ones dereference the component.
bool ExecuteEvents::ShouldSend(const Component* component) {
    if (!component || !component->IsAlive() || component->IsDestroyPending()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(component)) return b->isActiveAndEnabled();
    return component->gameObject()->activeInHierarchy();
}

EventSystem* EventSystem::current() { return &RunState::Get<EventSystem>(); }

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData* pointer) {
    // A call made from inside OnDeselect or OnSelect returns here without effect, so a change of
    // selection cannot nest.
    if (selecting) return;
    if (go == selected.get()) return;
    BaseEventData fallback(this);
    BaseEventData& data = pointer ? *pointer : fallback;
    selecting = true;
    ExecuteEvents::Execute(selected.get(), data, &IDeselectHandler::OnDeselect);
    // Switched between the two events: `selected` still holds the old object during OnDeselect and
    // holds the new one during OnSelect.
    selected = Ptr<GameObject>(go);
    ExecuteEvents::Execute(selected.get(), data, &ISelectHandler::OnSelect);
    selecting = false;
}

// Sorts the topmost hit to the front. Raycaster priorities decide first, so a hit from a module
// with priority 2 beats a nearer one from a module with priority 1. Higher layer, order and depth
// win, but the smaller distance and index do. A hit with no module counts as priority 0.
bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        int pa = a.module ? a.module->sortOrderPriority() : 0, pb = b.module ? b.module->sortOrderPriority() : 0;
        if (pa != pb) return pa > pb;
        int ra = a.module ? a.module->renderOrderPriority() : 0, rb = b.module ? b.module->renderOrderPriority() : 0;
        if (ra != rb) return ra > rb;
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth && a.module == b.module) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* r : BaseRaycaster::All()) r->Raycast(eventData, results);
    // Stable, so hits that tie on every key keep the order in which the raycasters added them.
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : it->second.get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    PointerEventData* d = GetPointerData(pointerId);
    return d && d->pointerEnter;
}

// Creates the record on first use, unlike GetPointerData, which returns null for an unknown id.
// The record is a separate heap object, so the reference stays valid while other pointers are
// added, until this id is erased.
PointerEventData& EventSystem::Pointer(int pointerId) {
    auto& slot = pointers[pointerId];
    if (!slot) {
        slot = std::make_unique<PointerEventData>(this);
        slot->pointerId = pointerId;
    }
    return *slot;
}

void EventSystem::Process() {
    if (selected) {
        BaseEventData data(this);
        ExecuteEvents::Execute(selected.get(), data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    ProcessTouches();
    if (Input::mouseUsed()) ProcessMouse();
    if (sendNavigationEvents) ProcessKeys();
}

void EventSystem::UpdateRaycast(PointerEventData& data) {
    RaycastAll(data, lastResults);
    // With no hits the stored result is reset, and its null object is what later steps read as
    // nothing under the pointer.
    data.pointerCurrentRaycast = lastResults.empty() ? RaycastResult{} : lastResults.front();
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
    // The search climbs the parents, so pressing a child of the selected object keeps the
    // selection unless something nearer handles select. Pressing empty space yields null and
    // clears it. The new object is not selected here; that is left to handlers.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != selected.get()) SetSelectedGameObject(nullptr, &data);
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over, data);

    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    // An object with only a click handler still has to own the press, or Release would have
    // nothing to click.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    // The gap runs from press to press, on unscaled time. If multiClickTime were 0.3, presses on
    // one object at 1.0, 1.2 and 2.0 seconds would count 1, 2 and 1. `lastPress` is set by
    // Release.
    if (newPressed && newPressed == data.lastPress.get() && now - data.clickTime < multiClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = Ptr<GameObject>(newPressed);
    data.rawPointerPress = Ptr<GameObject>(over);

    // Only the candidate is stored here; Drag starts the drag once the pointer has moved far
    // enough. The initialise call comes after `useDragThreshold` was reset to true, so a handler
    // can turn it off for this press.
    data.pointerDrag = Ptr<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Release(PointerEventData& data, bool cancelled) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to land on the object that took the press, or on a child whose
    // nearest click handler is that object. A drop is tried only when there was no click.
    if (!cancelled && data.pointerPress && data.pointerPress.get() == upHandler && data.eligibleForClick) {
        data.pointerClick = data.pointerPress;
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerClickHandler::OnPointerClick);
    } else if (!cancelled && data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    // When Drag has already taken the press away, the earlier `lastPress` is kept.
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    // Runs after the drop and also for a cancelled pointer, so a begun drag is closed either way.
    // The drag fields are cleared only afterwards, leaving them readable in OnEndDrag.
    if (data.pointerDrag && data.dragging) ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag.reset();
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // With a threshold of 10, a press at (100, 100) and a pointer at (106, 108) give 36 + 64 =
        // 100, which reaches 100, so the drag begins. The same call then goes on to send the first
        // OnDrag.
        bool past = !data.useDragThreshold || (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
        if (!past) return;
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // A drag taken by another object than the pressed one cancels the press.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    if (data.pointerDrag) ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void EventSystem::Scroll(PointerEventData& data) {
    if (!data.IsScrolling()) return;
    ExecuteEvents::ExecuteHierarchy(data.pointerCurrentRaycast.gameObject.get(), data, &IScrollHandler::OnScroll);
}

namespace {
bool Contains(const std::vector<Ptr<GameObject>>& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(), [&](const Ptr<GameObject>& p) { return p.get() == go; });
}
}  // namespace

// Hover covers the object and all its parents. Moving from one child of a panel to its sibling
// finds the panel as the common root, so only the children get exit and enter. With no shared
// parent, both whole chains do.
void EventSystem::EnterExit(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Iterates over a copy, latest added first, so changes to `data.hovered` by a handler do
        // not disturb the loop. This branch also clears leftovers when the previous object is gone
        // but a new one is under the pointer.
        auto hovered = data.hovered;
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            ExecuteEvents::Execute(it->get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        data.pointerEnter.reset();
        if (!newEnter) return;
    }
    if (data.pointerEnter.get() == newEnter) return;

    // Leave the old chain up to the first object shared with the new one.
    GameObject* commonRoot = nullptr;
    for (Transform* t = newEnter->transform(); t && data.pointerEnter; t = t->parent()) {
        bool inOld = false;
        for (Transform* o = data.pointerEnter->transform(); o; o = o->parent())
            if (o == t) inOld = true;
        if (inOld) {
            commonRoot = t->gameObject();
            break;
        }
    }
    if (data.pointerEnter) {
        for (Transform* t = data.pointerEnter->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
            ExecuteEvents::Execute(t->gameObject(), data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [&](const Ptr<GameObject>& p) { return !p || p.get() == t->gameObject(); });
        }
    }
    data.pointerEnter = Ptr<GameObject>(newEnter);
    std::vector<GameObject*> entering;
    // Listed from the innermost object outwards before any enter handler runs, so reparenting in a
    // handler does not change the chain.
    for (Transform* t = newEnter->transform(); t && t->gameObject() != commonRoot; t = t->parent()) entering.push_back(t->gameObject());
    for (GameObject* go : entering) {
        ExecuteEvents::Execute(go, data, &IPointerEnterHandler::OnPointerEnter);
        if (!Contains(data.hovered, go)) data.hovered.emplace_back(go);
    }
}

void EventSystem::ProcessMouse() {
    Vector2 pos = Input::mousePosition();
    PointerEventData& left = Pointer(-1);
    left.delta = pos - left.position;
    left.position = pos;
    left.scrollDelta = Input::mouseScrollDelta();
    left.button = InputButton::Left;
    UpdateRaycast(left);
    for (int b = 0; b < 3; ++b) {
        // Buttons 0, 1 and 2 map to ids -1, -2 and -3. All three share the left pointer's single
        // raycast, and only the left one drives hover and scroll.
        PointerEventData& data = Pointer(-1 - b);
        if (b > 0) {
            data.delta = left.delta;
            data.position = pos;
            data.scrollDelta = {};
            data.button = static_cast<InputButton>(b);
            data.pointerCurrentRaycast = left.pointerCurrentRaycast;
        }
        // Press precedes Release so that both are handled when a button goes down and up in one
        // frame. Press also zeroes the delta, which makes Drag return at once in that frame.
        if (Input::GetMouseButtonDown(b)) Press(data);
        if (Input::GetMouseButtonUp(b)) Release(data, false);
        if (b == 0) EnterExit(data, data.pointerCurrentRaycast.gameObject.get());
        Drag(data);
    }
    Scroll(left);
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : Input::touches()) {
        PointerEventData& data = Pointer(touch.fingerId);
        data.button = InputButton::Left;
        data.scrollDelta = {};
        // A new touch has no earlier position to measure from, so its delta is zero.
        if (touch.phase == TouchPhase::Began)
            data.delta = {};
        else
            data.delta = touch.position - data.position;
        data.position = touch.position;
        UpdateRaycast(data);
        GameObject* over = data.pointerCurrentRaycast.gameObject.get();
        if (touch.phase == TouchPhase::Began) {
            EnterExit(data, over);
            Press(data);
        }
        bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (ended) {
            Release(data, touch.phase == TouchPhase::Canceled);
            EnterExit(data, nullptr);
            // Erasing comes last because `data` refers into this entry; the `continue` then skips
            // the code that would use it. A later touch with the same id starts with a fresh
            // record.
            pointers.erase(touch.fingerId);
            continue;
        }
        EnterExit(data, over);
        Drag(data);
    }
}

void EventSystem::ProcessKeys() {
    if (!selected) return;
    BaseEventData data(this);
    if (Input::GetKeyDown(KeyCode::Return)) ExecuteEvents::Execute(selected.get(), data, &ISubmitHandler::OnSubmit);
    // `selected` is tested again because the submit handler may have cleared it; the arrow loop
    // does the same before each move.
    if (selected && Input::GetKeyDown(KeyCode::Escape)) ExecuteEvents::Execute(selected.get(), data, &ICancelHandler::OnCancel);
    struct Dir {
        KeyCode key;
        MoveDirection dir;
        Vector2 v;
    };
    static const Dir dirs[] = {{KeyCode::LeftArrow, MoveDirection::Left, {-1, 0}},
                               {KeyCode::RightArrow, MoveDirection::Right, {1, 0}},
                               {KeyCode::UpArrow, MoveDirection::Up, {0, 1}},
                               {KeyCode::DownArrow, MoveDirection::Down, {0, -1}}};
    for (const Dir& d : dirs) {
        if (!selected || !Input::GetKeyDown(d.key)) continue;
        AxisEventData axis(this);
        axis.moveDir = d.dir;
        axis.moveVector = d.v;
        ExecuteEvents::Execute(selected.get(), axis, &IMoveHandler::OnMove);
    }
}

}  // namespace kesh
