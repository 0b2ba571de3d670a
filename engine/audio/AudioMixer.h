#pragma once
// The mixer: voices of clip data mixed to float stereo, with per-voice volume, pitch (by
// resampling), pan, loop, pause, start delay and priority, under a voice limit and the master
// volume. It runs in the SDL audio callback, or in the null device that headless runs and tests
// use, which mixes as much as the engine clock advanced each frame.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace kesh {

struct VoiceParams {
    float volume = 1;
    float pitch = 1;
    float pan = 0;  // -1 left .. 1 right
    bool loop = false;
    bool mute = false;
    bool paused = false;
    int priority = 128;  // 0 first, 256 last
};

class AudioMixer {
public:
    static AudioMixer& Get();

    static constexpr int OutputChannels = 2;
    int outputRate() const { return rate; }
    // Voices mixed at once; the rest play silently (their time still runs), lowest priority first.
    // Read by the audio thread while the game sets them.
    std::atomic<int> voiceLimit{32};
    std::atomic<float> masterVolume{1};
    std::atomic<bool> masterPaused{false};

    // A new voice from `startFrame`, audible after `delayFrames` output frames; 0 when no data.
    int Start(std::shared_ptr<const AudioClipData> data, const VoiceParams& params, double startFrame = 0, int64_t delayFrames = 0);
    void Set(int voice, const VoiceParams& params);
    // False when the voice was already gone.
    bool Stop(int voice);
    // Playing: started, not finished, not paused (a voice waiting out its delay counts).
    bool IsPlaying(int voice) const;
    bool Exists(int voice) const;
    double Position(int voice) const;  // in clip frames
    void SetPosition(int voice, double frame);
    // Voices that ended by themselves since the last call.
    std::vector<int> TakeFinished();
    int ActiveVoices() const;
    // True when a mix would be silence and move nothing: no voice runs unpaused, or all is paused.
    bool Silent() const;

    // Mixes `frames` stereo frames into `out` (overwriting it).
    void Mix(float* out, int frames);

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<const AudioClipData> data;
        VoiceParams params;
        double position = 0;
        int64_t delay = 0;
        uint64_t order = 0;
        bool finished = false;
    };
    Voice* Find(int id);
    const Voice* Find(int id) const;

    mutable std::mutex lock;
    std::vector<Voice> voices;
    std::vector<int> finished;
    std::atomic<bool> anyFinished{false};  // a voice ended since the last TakeFinished
    std::vector<Voice*> mixOrder;  // Mix's working list, kept to save an allocation per block
    int nextId = 1;
    uint64_t nextOrder = 0;
    int rate = 48000;
};

// The output device: the real one in window runs, the null device otherwise.
class AudioDevice {
public:
    static bool IsNull();
    // The null device's last mixed block (stereo interleaved), for tests.
    static const std::vector<float>& LastBlock();
    // Output frames mixed by the null device since start.
    static int64_t FramesMixed();
};

// The master volume and pause of all sound.
class AudioListener {
public:
    static float volume() { return AudioMixer::Get().masterVolume; }
    static void SetVolume(float v) { AudioMixer::Get().masterVolume = v < 0 ? 0 : v; }
    static bool pause() { return AudioMixer::Get().masterPaused; }
    static void SetPause(bool p) { AudioMixer::Get().masterPaused = p; }
};

}  // namespace kesh
