#pragma once
// Small sound components of rooms and UI: a click area busy while its sound plays, sounds after
// their own delays when an object starts or is enabled, a background loop on the object's own
// source, sounds on UI presses, a stop of every effect when an object goes, and a listener that
// raises events at the start, at a set time and at the end of its source's clip.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Record.h"
#include "engine/input/EventHandlers.h"
#include "engine/time/Routine.h"
#include "game/world/areas/BaseArea.h"

namespace kesh {

// Plays its sound on a click and ignores clicks while it lasts. A sound of no length (an empty
// id) leaves it busy for good.
class ClickSoundPlay : public BaseArea {
    KESH_OBJECT(ClickSoundPlay, BaseArea)
public:
    std::string audioId;
    bool _busy = false;

    void OnClickHandle(PointerEventData& e) override;
    void NotBusy() { _busy = false; }
};

class SoundData : public Record {
    KESH_OBJECT(SoundData, Record)
public:
    std::string audioId;
    float delay = 0;  // seconds
};

// Each entry plays after its own delay, all counted from the start.
class PlaySound : public MonoBehaviour {
    KESH_OBJECT(PlaySound, MonoBehaviour)
public:
    std::vector<SoundData> datas;

    void Start() override { Play(); }
    void Play();
    void Play(float delay, const std::string& audioId);
};

// Plays after `delay` each time the object is enabled; a disable drops a sound not yet played.
class PlaySoundOnEnable : public MonoBehaviour {
    KESH_OBJECT(PlaySoundOnEnable, MonoBehaviour)
public:
    std::string audioId;
    float delay = 0;

    void OnEnable() override { Invoke("Play", delay); }
    void OnDisable() override { CancelInvoke(); }
    void Play();
};

class BgSoundCtrl : public MonoBehaviour {
    KESH_OBJECT(BgSoundCtrl, MonoBehaviour)
public:
    std::string audioId;
    Ptr<AudioSource> audioSource;
    float delay = 0;
    bool loop = false;
    bool stopOnDisable = false;

    void OnEnable() override;
    void OnDisable() override;
    void PlayAudio();
    void StopAudio();
};

// Stops every sound effect when its object is destroyed; music plays on.
class StopSound : public MonoBehaviour {
    KESH_OBJECT(StopSound, MonoBehaviour)
public:
    void OnDestroy() override;
};

// Plays on a press of the primary button.
class UIPlaySound : public MonoBehaviour, public IPointerDownHandler {
    KESH_OBJECT(UIPlaySound, MonoBehaviour)
public:
    std::string audioId;
    void OnPointerDown(PointerEventData& e) override;
};

// Plays on a press of any button.
class UIPointDownSound : public MonoBehaviour, public IPointerDownHandler {
    KESH_OBJECT(UIPointDownSound, MonoBehaviour)
public:
    std::string audioId;
    void OnPointerDown(PointerEventData& e) override;
};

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
