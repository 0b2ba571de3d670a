#pragma once
// AudioClip: sound data loaded from "Audios/..." (WAV or Ogg Vorbis), decoded to float samples.
// Its data is counted by the voices that play it, so unloading waits until none does.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"

namespace kesh {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// Decoded samples, interleaved by channel, in -1..1.
struct AudioClipData {
    std::vector<float> samples;
    int channels = 1;
    int frequency = 44100;
    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

class AudioClip : public Asset {
    KESH_OBJECT(AudioClip, Asset)
public:
    // A clip made in code, silent until SetData.
    static AudioClip* Create(const std::string& name, int lengthSamples, int channels, int frequency);
    // The longest clip decoded: 20 minutes at 48 kHz.
    static constexpr size_t MaxClipFrames = 48000u * 60 * 20;
    // Decodes a WAV or Ogg Vorbis file; null (with the reason in `error`) when it cannot. Samples
    // that are no numbers read as silence.
    static std::shared_ptr<AudioClipData> Decode(const std::string& file, std::string& error);

    float length() const;  // seconds
    int samples() const;   // frames per channel
    int channels() const { return shape.channels; }
    int frequency() const { return shape.frequency; }
    AudioDataLoadState loadState() const { return state; }
    bool preloadAudioData = true;

    // Loads the data again from the clip's file after an unload; true when it is loaded.
    bool LoadAudioData();
    // Frees the data now, or once the last voice playing it stops.
    bool UnloadAudioData();
    bool SetData(const std::vector<float>& data, int offsetSamples);
    bool GetData(std::vector<float>& data, int offsetSamples) const;

private:
    friend struct EngineAccess;
    // voices playing the clip hold it.
    std::shared_ptr<const AudioClipData> Internal_Retain();
    void Internal_Release();
    int Internal_Users() const { return users; }
    bool Internal_UnloadPending() const { return unloadPending; }

public:
    std::string sourceFile;

private:
    friend struct EngineAccess;
    void Internal_SetData(std::shared_ptr<AudioClipData> decoded);

private:
    std::shared_ptr<AudioClipData> data;
    AudioClipData shape;  // channels and frequency kept while unloaded
    size_t frameCount = 0;
    AudioDataLoadState state = AudioDataLoadState::Unloaded;
    int users = 0;
    bool unloadPending = false;
};

}  // namespace kesh
