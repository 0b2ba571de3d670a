#pragma once
// KeshUIInput: receives every pointer, drag, scroll, selection, move, submit and cancel event of
// the UI event system on its object and hands each to an empty overridable operation, so that a
// subclass overrides only the events it cares about.

#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class KeshUIInput : public BaseObject, public IAllEventHandlers {
    KESH_OBJECT(KeshUIInput, BaseObject)
public:
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {}
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData&) override {}
    void OnDrop(PointerEventData&) override {}
    void OnScroll(PointerEventData&) override {}
    void OnUpdateSelected(BaseEventData&) override {}
    void OnSelect(BaseEventData&) override {}
    void OnDeselect(BaseEventData&) override {}
    void OnMove(AxisEventData&) override {}
    void OnSubmit(BaseEventData&) override {}
    void OnCancel(BaseEventData&) override {}

    // A touch reports the left button.
    static bool IsLeftMouse(const PointerEventData& data) { return data.button == InputButton::Left; }
    static bool IsRightMouse(const PointerEventData& data) { return data.button == InputButton::Right; }
    static bool IsMiddleMouse(const PointerEventData& data) { return data.button == InputButton::Middle; }
};

}  // namespace kesh
