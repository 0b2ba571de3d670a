#pragma once
// AudioSourceControll: every audio source of the audio system on one persistent object
// "AudioSourceControll": the pool of effect sources (reused when idle, cleaned up by AutoGC) and
// the named music tracks, one source each, never pooled and never cleaned up.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"

namespace kesh {

class AudioSourceControll {
public:
    static constexpr const char* CarrierName = "AudioSourceControll";

    static AudioSourceControll& Instance();
    static bool IsInit() { return instance() != nullptr; }

    // Creates the persistent carrier object when it does not exist.
    void Init();
    GameObject* Carrier() const { return carrier.get(); }

    // ---- effects ----
    // The last idle source of the pool, else a new one appended to it.
    AudioSource* GetOrCreateSource();
    AudioSource* PlaySound(AudioClip* clip) { return PlaySound(clip, 1, 1, false); }
    AudioSource* PlaySound(AudioClip* clip, float volume) { return PlaySound(clip, volume, 1, false); }
    AudioSource* PlaySound(AudioClip* clip, float volume, bool loop) { return PlaySound(clip, volume, 1, loop); }
    // Plays the clip as the main clip of a pooled source and answers the source.
    AudioSource* PlaySound(AudioClip* clip, float volume, float pitch, bool loop);
    // Plays the clip once over a pooled source (volume 1, pitch 1) at the volume scale `volume`.
    void PlayAudioOneShot(AudioClip* clip, float volume);
    // Stops the effect sources; music plays on.
    void StopAllAudios();
    // Releases the source's clip data unless it is `nextClip`; true when something was released.
    static bool CleanMemory(AudioSource* source, AudioClip* nextClip = nullptr);
    void DestroyAudioSource(AudioSource* source);
    // Destroys the idle sources from position maxPool on, releases the clips of the idle rest.
    void AutoGC(int maxPool);
    // The effect pool in creation order (destroyed sources read null until the next clean-up).
    const std::vector<Ptr<AudioSource>>& AudioSources() const { return audioSources; }
    // A source is idle when neither its clip nor a one-shot is sounding.
    static bool IsIdle(const AudioSource* source);

    // ---- music tracks ----
    AudioSource* GetOrCreateMusicSource(const std::string& name);
    AudioSource* GetMusicSource(const std::string& name) { return GetOrCreateMusicSource(name); }
    bool HasMusicSource(const std::string& name) const;
    // Starts the clip from the beginning, unless the track already holds that clip.
    void PlayMusic(const std::string& name, AudioClip* clip, bool isLoop);
    void StopMusic(const std::string& name);
    void PauseMusic(const std::string& name);
    void ResumeMusic(const std::string& name);
    void MuteMusic(const std::string& name, bool mute);
    // The two tracks exchange their sources (and their objects' names).
    void SwapMusicSource(const std::string& fromName, const std::string& toName);
    void StopAllMusic();
    void PauseAllMusic();
    void ResumeAllMusic();
    void MuteAllMusic(bool mute);

private:
    AudioSource* FindMusic(const std::string& name) const;

    static std::unique_ptr<AudioSourceControll>& instance() { return Run().instance; }
    Ptr<GameObject> carrier;
    std::vector<Ptr<AudioSource>> audioSources;
    std::map<std::string, Ptr<AudioSource>> bgmSources;

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        std::unique_ptr<AudioSourceControll> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
