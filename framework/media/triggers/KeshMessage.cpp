/*
 * Turning on does the base handling and then runs the callback list; OnAwake sets both multi flags
 * through MakeMulti.
 */
#include "framework/media/triggers/KeshMessage.h"

#include "engine/render/Renderer.h"
#include "framework/media/triggers/TriggerHelpers.h"

namespace kesh {

using triggers::MakeMulti;

void KeshMessage::OnAwake() { MakeMulti(*this); }
void KeshMessage::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    handles.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::KeshMessage) { KESH_FIELDS(kesh::KeshMessage, handles); }
