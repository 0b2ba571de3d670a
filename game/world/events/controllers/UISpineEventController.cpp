/*
 * Init hands each UI point and its event to BindSpinePoint in one pass, so later changes to the
 * list have no effect.
 */
#include "game/world/events/controllers/UISpineEventController.h"

#include "engine/core/GameObject.h"

namespace kesh {

void UISpineEventController::Init() {
    for (const UISpineAnimaEvent& entry : events) BindSpinePoint(entry.point.get(), entry.eventInfo.get());
}

}  // namespace kesh

KESH_TYPE(kesh::UISpineAnimaEvent) { KESH_FIELDS(kesh::UISpineAnimaEvent, point, eventInfo); }
KESH_TYPE(kesh::UISpineEventController) { KESH_FIELDS(kesh::UISpineEventController, events); }
