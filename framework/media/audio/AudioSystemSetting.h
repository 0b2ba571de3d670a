#pragma once
// AudioSystemSetting: the settings asset "AudioSystemSetting" listing every audio id (clip path
// under "Audios/", volume, pitch, random variants, long or short) and the material table, with the
// clean-up rate and the number of idle effect sources the clean-up keeps.

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"

namespace kesh {

// One audio id.
class AudioParam : public Record {
    KESH_OBJECT(AudioParam, Record)
public:
    std::string audioId;
    std::string name;  // for authors only
    float volume = 1;
    float pitch = 1;  // long sounds only
    bool isLongAudio = false;
    std::string audioPath;
    // With these, each play picks uniformly among audioPath and them.
    std::vector<std::string> randomAudios;
    std::vector<std::string> otherAudios;  // not read at run time
};

// The audio id a set of materials selects.
class AudioMaterialParam : public Record {
    KESH_OBJECT(AudioMaterialParam, Record)
public:
    std::string matchAudioId;
    std::vector<std::string> materials;
    std::string ID() const;
};

class AudioSystemSetting : public ScriptableObject {
    KESH_OBJECT(AudioSystemSetting, ScriptableObject)
public:
    int gcFrameRate = 300;  // frames between clean-ups; 0 or less: no periodic clean-up
    int maxAudioPool = 16;  // idle effect sources the periodic clean-up keeps
    std::vector<AudioParam> audioParams;
    std::vector<AudioMaterialParam> audioMaterials;

    static constexpr const char* AssetName = "AudioSystemSetting";

    // The loaded asset, cached for the run; none, with an error on every call, while it is missing.
    static AudioSystemSetting* Instance();
    // The cached asset without loading or logging; for per-frame checks.
    static AudioSystemSetting* Loaded() { return instance().get(); }

    // Editor only: asks the editor bridge to open the audio window (no editor here).
    void OpenWindow() {}
    static std::string HelpText();

private:
    static Ptr<AudioSystemSetting>& instance() { return Run().instance; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<AudioSystemSetting> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
