/*
 * Holds the setters that store a volume and then tell its listeners, and arranges for both volumes
 * and both listener lists to be reset at engine start.
 */
#include "framework/media/PlayerVolumes.h"

#include "framework/core/FrameworkRun.h"

namespace kesh {

namespace {
// The comma expression yields true after registering the callback, so initialising this constant
// does the registration. Clearing the events drops listeners left from an earlier run.
[[maybe_unused]] const bool registered = (FrameworkRun::OnEngineStart([] {
                                              PlayerVolumes::Internal_Reset();
                                              PlayerVolumes::On_SoundVolumeChanged.Clear();
                                              PlayerVolumes::On_MusicVolumeChanged.Clear();
                                          }),
                                          true);
}  // namespace

void PlayerVolumes::SetSoundVolume(float value) {
    if (value == soundVolume) return;
    // Stored before the event is raised, because listeners read the value back through the getter.
    soundVolume = value;
    On_SoundVolumeChanged.Invoke();
}

void PlayerVolumes::SetMusicVolume(float value) {
    if (value == musicVolume) return;
    musicVolume = value;
    On_MusicVolumeChanged.Invoke();
}

}  // namespace kesh
