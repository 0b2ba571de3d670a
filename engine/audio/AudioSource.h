#pragma once
// AudioSource: plays a clip (volume, pitch, loop, priority, pan, mute; play, delayed play, pause,
// stop, seek) and any number of one-shot clips over it.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class AudioSource : public MonoBehaviour {
    KESH_OBJECT(AudioSource, MonoBehaviour)
public:
    ~AudioSource() override;

    Ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int priority = 128;
    float panStereo = 0;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    void PlayDelayed(float delaySeconds);
    // Plays `oneShot` once over whatever plays, at volume × `volumeScale`; Stop ends it too.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    // The main clip is playing (one-shots do not count; a paused source is not playing).
    bool isPlaying() const;
    // Seconds into the main clip; set before Play to start there.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);
    // One-shots still sounding.
    int OneShotCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct EngineAccess;
    void Internal_Refresh();
    void Internal_Finished(int voice);

private:
    struct Playing {
        int voice = 0;
        Ptr<AudioClip> clip;
        float volumeScale = 1;
    };
    VoiceParams Params(float volumeScale) const;
    void StopAll();
    void StartMain(int64_t delayFrames);
    bool CanPlay() const;
    Playing main;
    std::vector<Playing> oneShots;
    double pendingFrame = 0;
    bool paused = false;
};

}  // namespace kesh
