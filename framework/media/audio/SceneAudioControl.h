#pragma once
// SceneAudioControl: the shared part of the scene audio components: an audio id played on an
// audio source of the object's own, outside the effect pool.

#include <string>

#include "engine/audio/AudioSource.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class SceneAudioControl : public BaseObject {
    KESH_OBJECT(SceneAudioControl, BaseObject)
public:
    Ptr<AudioSource> audioSource;
    std::string audioId;
    bool isEnablePause = false;

    // Sets the source's clip to a new pick for the id and plays it unless it is playing.
    void PlayAudio();
    void PlayAudio(bool loop);
    void PlayAudioOneShot();
    void ReplayAudio();
    void StopAudio();
    void PauseAudio();
    void UnPauseAudio();
    // Moves the play position to a uniform random time within the clip.
    void PlayFromRandomTime();

protected:
    bool HasClip() const { return audioSource && audioSource->clip; }
};

// Plays a room's ambient sound when enabled, at scrollRate × ratio × windowRate × sound volume.
class BgAudioControl : public SceneAudioControl {
    KESH_OBJECT(BgAudioControl, SceneAudioControl)
public:
    float scrollRate = 1;
    float ratio = 1;  // the id's volume, read when created (1 for an unlisted id)
    float windowRate = 0.5f;

    float RealVolume() const;
    void ScrollUpdateVolume(float volume);
    void WindowUpdateVolume(float volume);
    void UpdateVolume();
    void TweenWindowOutVolume() {}

    void OnAwake() override;
    void OnEnabled() override;
};

// Plays its sound `delay` seconds after it is enabled.
class LoopAudioControl : public SceneAudioControl {
    KESH_OBJECT(LoopAudioControl, SceneAudioControl)
public:
    float delay = 0;  // seconds

    void OnEnabled() override;
};

// Sample buttons: the last one fades the default music out over 1 s, then stops it.
class ExampleAudioSystem : public MonoBehaviour {
    KESH_OBJECT(ExampleAudioSystem, MonoBehaviour)
public:
    void ClickPlayBtn() {}
    void ClickPlayBtn2() {}
    void ClickPlayBgm() {}
    void ClickPlayBgm2() {}
    void ClickStopBgm();

private:
    void StopBgmAfterFade();
};

}  // namespace kesh
