/*
 * Each pointer override lets KeshUIInput handle the event first, then runs its own callback list
 * if IsLeftMouse accepts the event; with any other button only the base handling happens.
 */
#include "framework/media/triggers/ClickArea.h"

namespace kesh {

void ClickArea::OnPointerClick(PointerEventData& data) {
    KeshUIInput::OnPointerClick(data);
    if (IsLeftMouse(data)) clickHandles.Invoke();
}

void ClickArea::OnPointerDown(PointerEventData& data) {
    KeshUIInput::OnPointerDown(data);
    if (IsLeftMouse(data)) pressHandles.Invoke();
}

void ClickArea::OnPointerUp(PointerEventData& data) {
    KeshUIInput::OnPointerUp(data);
    if (IsLeftMouse(data)) releaseHandles.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::ClickArea) { KESH_FIELDS(kesh::ClickArea, clickHandles, pressHandles, releaseHandles); }
