#pragma once
// AudioEventListener: a sound component of rooms and UI (see AudioSystem).

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackList.h"
#include "engine/time/Routine.h"

namespace kesh {

class AudioEventListener : public MonoBehaviour {
    KESH_OBJECT(AudioEventListener, MonoBehaviour)
public:
    // Seconds of clip left at which the end event fires, and above which it may fire again.
    static constexpr float EndWindow = 0.02f;
    static constexpr float EndRearm = 0.01f;

    Ptr<AudioSource> _audio;
    CallbackList<> onPlayStart;
    CallbackList<> onPlayEnd;
    float eventTime = 0;  // seconds into the clip
    CallbackList<> onPlayOnTime;
    bool isStartOver = false, isEventOver = false, isEndOver = false;

    void Start() override;
    void Update() override;
    // Plays the clip on the source, then calls `done` after one clip length (also when looping).
    void PlayAudio(AudioClip* clip, std::function<void()> done, bool loop);

private:
    Routine CallAfter(float seconds, std::function<void()> done);
};

}  // namespace kesh
