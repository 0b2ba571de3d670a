/*
 * Plays the sound of audioId on a pointer press without looking at the button.
 */
#include "game/world/events/sounds/UIPointDownSound.h"

#include "framework/media/audio/AudioSystem.h"

namespace kesh {

void UIPointDownSound::OnPointerDown(PointerEventData&) { AudioSystem::PlayAudioWith(audioId); }

}  // namespace kesh

KESH_TYPE(kesh::UIPointDownSound) { KESH_FIELDS(kesh::UIPointDownSound, audioId); }
