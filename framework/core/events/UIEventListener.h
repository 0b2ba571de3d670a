#pragma once
// UIEventListener: a pointer listener added to any object on demand (Get) and filled with plain
// callbacks for click, hover, press and drag. The configured trigger entries run first; then the
// callbacks, behind the game's gates: click and press only while scene clicks are allowed, drags
// only while the game is controllable, hover always.

#include "engine/core/Delegate.h"
#include "engine/input/EventTrigger.h"

namespace kesh {

class UIEventListener : public EventTrigger {
    KESH_OBJECT(UIEventListener, EventTrigger)
public:
    // Handlers take the listener's object (whichever child was hit) and the pointer data.
    using VoidDelegate = Delegate<void(GameObject*, PointerEventData&)>;
    using VoidDelegateIndex = Delegate<void(int, GameObject*, PointerEventData&)>;
    using VoidEvent = Event<void(GameObject*, PointerEventData&)>;
    using VoidEventIndex = Event<void(int, GameObject*, PointerEventData&)>;

    // A number the owner may set; passed to the indexed callbacks.
    int index = 0;
    VoidEvent onClick;
    VoidEvent onHoverIn;
    VoidEvent onHoverOut;
    VoidEvent onPressDown;
    VoidEvent onPressUp;
    VoidEvent onDragStart;
    VoidEvent onDrag;
    VoidEvent onDragEnd;
    // Declared beside onClick_Index; no pointer event raises these two.
    VoidEventIndex onPressDown_Index;
    VoidEventIndex onClick_Index;
    VoidEventIndex onHoverIn_Index;

    // The object's listener, added when it has none. The object must exist.
    static UIEventListener* Get(GameObject* go);

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    void Raise(const VoidEvent& e, PointerEventData& data);
};

}  // namespace kesh
