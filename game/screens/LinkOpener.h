#pragma once
// LinkOpener: a click on a link of its text-mesh label opens the link's id as a web address
// (http and https only; the platform refuses anything else).

#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"

namespace kesh {

class LinkOpener : public MonoBehaviour, public IPointerClickHandler {
    KESH_OBJECT(LinkOpener, MonoBehaviour)
public:
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace kesh
