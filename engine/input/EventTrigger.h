/*
 * Each event override forwards to one private method, passing its own event kind and the event
 * data; that method compares the kind with the entries of the list and invokes the matching
 * callbacks. The kind enum, the overrides and the name table at the end must therefore stay in
 * step: a new kind needs an enumerator, an override that passes it and a name in the same place.
 * Callbacks receive a pointer to the base event data, whatever the concrete type behind it.
 */
#pragma once
// EventTrigger: receives every UI event kind on its object and runs the authored callback list
// of each entry whose event kind matches.
//
// In content: {"type": "EventTrigger", "fields": {"triggers": [{"eventID": "PointerClick",
//              "callback": [{"target": {"ref": 3}, "type": "Door", "method": "Open"}]}]}}

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/input/EventHandlers.h"

namespace kesh {

// The order here is the order of the name table at the end of the file, so insert or move an
// enumerator in both places.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

struct EventTriggerEntry : Record {
    KESH_OBJECT(EventTriggerEntry, Record)
public:
    // An entry whose content leaves out the event kind reacts to clicks.
    EventTriggerType eventID = EventTriggerType::PointerClick;
    CallbackList<BaseEventData*> callback;
};

class EventTrigger : public MonoBehaviour, public IAllEventHandlers {
    KESH_OBJECT(EventTrigger, MonoBehaviour)
public:
    // Several entries may share one kind; they all run, in list order.
    std::vector<EventTriggerEntry> triggers;

    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Run(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }
    void OnUpdateSelected(BaseEventData& e) override { Run(EventTriggerType::UpdateSelected, e); }
    void OnSelect(BaseEventData& e) override { Run(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Run(EventTriggerType::Deselect, e); }
    // The data arrives as AxisEventData but callbacks see it as BaseEventData*, so one that needs
    // the axis has to cast it back.
    void OnMove(AxisEventData& e) override { Run(EventTriggerType::Move, e); }
    void OnSubmit(BaseEventData& e) override { Run(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Run(EventTriggerType::Cancel, e); }

private:
    // Walks the whole list without stopping at the first match. With entries for click, enter and
    // click, a click runs the first and third; with no match nothing happens.
    void Run(EventTriggerType id, BaseEventData& data);
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::EventTriggerType, "PointerEnter", "PointerExit", "PointerDown", "PointerUp", "PointerClick", "Drag", "Drop", "Scroll",
                "UpdateSelected", "Select", "Deselect", "Move", "InitializePotentialDrag", "BeginDrag", "EndDrag", "Submit", "Cancel")
