#pragma once
// PlayerVolumes: the player's sound and music volumes as the audio layer reads them, with their
// change events. It stands in for the player-settings facade until that lands in framework/data;
// values are kept for the run, and a write that changes nothing announces nothing.

#include "engine/core/Delegate.h"

namespace kesh {

class PlayerVolumes {
public:
    static inline Event<void()> On_SoundVolumeChanged;
    static inline Event<void()> On_MusicVolumeChanged;

    static float SoundVolume() { return soundVolume; }
    static float MusicVolume() { return musicVolume; }
    static void SetSoundVolume(float value);
    static void SetMusicVolume(float value);

    // Tests and engine restarts: both back to 1, without events.
    static void Internal_Reset() {
        soundVolume = 1;
        musicVolume = 1;
    }

private:
    static inline float soundVolume = 1;
    static inline float musicVolume = 1;
};

}  // namespace kesh
