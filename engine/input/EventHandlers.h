#pragma once
// The event handler interfaces a component implements to receive UI events, and ExecuteEvents,
// which delivers an event to the active, enabled handlers of an object or of its nearest parent.

#include "engine/input/EventData.h"

namespace kesh {

// Base of every handler interface.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define KESH_EVENT_HANDLER(Interface, Method, Data)        \
    class Interface : public virtual IEventSystemHandler { \
    public:                                                \
        virtual void Method(Data& eventData) = 0;          \
    };

KESH_EVENT_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
KESH_EVENT_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
KESH_EVENT_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
KESH_EVENT_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
KESH_EVENT_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
KESH_EVENT_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
KESH_EVENT_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
KESH_EVENT_HANDLER(IDragHandler, OnDrag, PointerEventData)
KESH_EVENT_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
KESH_EVENT_HANDLER(IDropHandler, OnDrop, PointerEventData)
KESH_EVENT_HANDLER(IScrollHandler, OnScroll, PointerEventData)
KESH_EVENT_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
KESH_EVENT_HANDLER(ISelectHandler, OnSelect, BaseEventData)
KESH_EVENT_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
KESH_EVENT_HANDLER(IMoveHandler, OnMove, AxisEventData)
KESH_EVENT_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
KESH_EVENT_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef KESH_EVENT_HANDLER

// Hovering and pressing: the four pointer events of a button-like component.
class IPointerPressHandlers : public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler {};

// Every event kind the event system sends.
class IAllEventHandlers : public IPointerPressHandlers,
                          public IPointerClickHandler,
                          public IInitializePotentialDragHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler,
                          public IDropHandler,
                          public IScrollHandler,
                          public IUpdateSelectedHandler,
                          public ISelectHandler,
                          public IDeselectHandler,
                          public IMoveHandler,
                          public ISubmitHandler,
                          public ICancelHandler {};

namespace ExecuteEvents {

// Whether a component may receive events now (a behaviour must be active and enabled).
bool ShouldSend(const Component* component);

// Calls `fn` on every handler H of `target`; true when at least one took it.
template <class H, class D>
bool Execute(GameObject* target, BaseEventData& data, void (H::*fn)(D&)) {
    if (!target) return false;
    // Handlers may add or remove components: collect first.
    std::vector<Ptr<Component>> handlers;
    for (const auto& c : target->Components())
        if (dynamic_cast<H*>(c.get()) && ShouldSend(c.get())) handlers.emplace_back(c.get());
    for (auto& c : handlers) {
        if (!c || !ShouldSend(c.get())) continue;
        (dynamic_cast<H*>(c.get())->*fn)(static_cast<D&>(data));
    }
    return !handlers.empty();
}

template <class H>
bool CanHandle(const GameObject* go) {
    if (!go) return false;
    for (const auto& c : go->Components())
        if (dynamic_cast<H*>(c.get()) && ShouldSend(c.get())) return true;
    return false;
}

// The first object, from `root` up through its parents, that has a handler H.
template <class H>
GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Sends to the first object from `root` up that handles it; returns that object or null.
template <class H, class D>
GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, void (H::*fn)(D&)) {
    GameObject* handler = GetEventHandler<H>(root);
    if (handler) Execute(handler, data, fn);
    return handler;
}

}  // namespace ExecuteEvents

}  // namespace kesh
