/*
 * Asks the audio system to play the configured sound and runs over as soon as the call returns;
 * without an audio system it only runs over.
 */
#include "game/world/machines/actions/SoundPlayAction.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/world/machines/BaseTrigger.h"

namespace kesh::world {

void SoundPlayAction::RunningLogic() {
    InvokeBound();
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(audioId);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh;
using namespace kesh::world;

KESH_TYPE(kesh::world::SoundPlayAction) { KESH_FIELDS(SoundPlayAction, audioId); }
