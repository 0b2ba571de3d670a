#pragma once
// TransIndexEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include "game/world/events/EventAbstract.h"

namespace kesh {

// Moves a transform among its siblings.
class TransIndexEvent : public EventAbstract {
    KESH_OBJECT(TransIndexEvent, EventAbstract)
public:
    enum class TransType { first = 0, last = 1, index = 2 };
    TransType type = TransType::first;
    Ptr<Transform> trans;
    unsigned int index = 0;

protected:
    void EventAction() override;
};

}  // namespace kesh

// Content names the kinds as the enumeration does.
KESH_ENUM_NAMES(kesh::TransIndexEvent::TransType, "first", "last", "index")
