/*
 * Turning on hands the whole list to TurnTriggerList with !reverse as the direction, so reverse =
 * true turns the entries off; both multi flags are set at awake.
 */
#include "framework/media/triggers/PlayTriggers.h"

#include "engine/render/Renderer.h"
#include "framework/media/triggers/TriggerHelpers.h"
#include "framework/media/triggers/TurnTriggerList.h"

namespace kesh {

using triggers::MakeMulti;

void PlayTriggers::OnAwake() { MakeMulti(*this); }
void PlayTriggers::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    TurnTriggerList(triggers, !reverse);
}

}  // namespace kesh

KESH_TYPE(kesh::PlayTriggers) { KESH_FIELDS(kesh::PlayTriggers, triggers, reverse); }
