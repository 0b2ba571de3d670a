/*
 * Loads the audio settings asset on first request, keeps it in the run's state for later calls,
 * and describes the settings and their two record types to the type system.
 */
#include "framework/media/audio/AudioSystemSetting.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioExtra.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh {

std::string AudioMaterialParam::ID() const { return AudioExtra::CombineId(materials); }

AudioSystemSetting* AudioSystemSetting::Instance() {
    if (instance()) return instance().get();
    // A failed load leaves the cached pointer null, so the next call tries the load again instead
    // of remembering the failure.
    instance() = Resources::Load<AudioSystemSetting>(AssetName);
    if (!instance()) Debug::LogError(std::string("项目未设置") + AssetName);
    return instance().get();
}

std::string AudioSystemSetting::HelpText() { return std::string("帮助：请将音频文件放在\"") + AudioSystem::SoundFolderPath + "\"目录下"; }

}  // namespace kesh

KESH_TYPE(kesh::AudioParam) {
    using P = kesh::AudioParam;
    KESH_FIELDS(P, audioId, name, volume, pitch, isLongAudio, audioPath, randomAudios, otherAudios);
}
KESH_TYPE(kesh::AudioMaterialParam) { KESH_FIELDS(kesh::AudioMaterialParam, matchAudioId, materials); }
KESH_TYPE(kesh::AudioSystemSetting) {
    using S = kesh::AudioSystemSetting;
    KESH_FIELDS(S, gcFrameRate, maxAudioPool, audioParams, audioMaterials);
}
