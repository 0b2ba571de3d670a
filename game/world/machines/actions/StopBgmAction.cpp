/*
 * Stops the background music if there is an audio system, then runs over; it has no fields of its
 * own to register.
 */
#include "game/world/machines/actions/StopBgmAction.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/world/machines/BaseTrigger.h"

namespace kesh::world {

void StopBgmAction::RunningLogic() {
    InvokeBound();
    if (AudioSystem* audio = AudioSystem::Instance()) audio->StopBgm();
    RunOver();
}

}  // namespace kesh::world

using namespace kesh;
using namespace kesh::world;

KESH_TYPE(kesh::world::StopBgmAction) {}
