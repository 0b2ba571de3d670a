#include "game/world/events/sounds/PlaySound.h"

#include "framework/media/audio/AudioSystem.h"

namespace kesh {

void PlaySound::Play() {
    for (const SoundData& entry : datas) Play(entry.delay, entry.audioId);
}

void PlaySound::Play(float delay, const std::string& audioId) {
    // Counted on the frame loop from now; dropped with this component.
    Scheduler::Delay(delay, Ptr<Object>(this), [audioId] { AudioSystem::PlayAudioWith(audioId); });
}

}  // namespace kesh

KESH_TYPE(kesh::SoundData) { KESH_FIELDS(kesh::SoundData, audioId, delay); }
KESH_TYPE(kesh::PlaySound) {
    KESH_FIELDS(kesh::PlaySound, datas);
    t.MethodFn("Play", kesh::ArgKind::None, [](kesh::PlaySound& s, const kesh::MethodArg&) { s.Play(); });
}
