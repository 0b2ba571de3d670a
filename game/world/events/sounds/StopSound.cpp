#include "game/world/events/sounds/StopSound.h"

#include "framework/media/audio/AudioSourceControll.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh {

void StopSound::OnDestroy() {
    // Without the effect pool nothing is sounding, and the audio system is not made for nothing.
    if (!AudioSourceControll::IsInit()) return;
    if (AudioSystem* system = AudioSystem::Instance()) system->StopAllAudios();
}

}  // namespace kesh

KESH_TYPE(kesh::StopSound) {}
