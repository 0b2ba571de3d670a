/*
 * Forwards a click that passes the shared input check to the controller, which itself ignores it
 * while a throw is under way.
 */
#include "game/minigames/skill/drt/DartThrowButton.h"

#include "game/minigames/skill/drt/DartsGameController.h"

namespace kesh::drt {

void DartThrowButton::OnPointerClick(PointerEventData& data) {
    if (game && DartsGameController::Accepts(data)) game->ClickThrowDart();
}

}  // namespace kesh::drt

KESH_TYPE(kesh::drt::DartThrowButton) { KESH_FIELDS(kesh::drt::DartThrowButton, game); }
