#include "framework/media/audio/AudioSystemSetting.h"

#include "engine/core/Debug.h"
#include "framework/media/audio/AudioExtra.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh {

std::string AudioMaterialParam::ID() const { return AudioExtra::CombineId(materials); }

AudioSystemSetting* AudioSystemSetting::Instance() {
    if (instance) return instance.get();
    instance = Resources::Load<AudioSystemSetting>(AssetName);
    if (!instance) Debug::LogError(std::string("项目未设置") + AssetName);
    return instance.get();
}

std::string AudioSystemSetting::HelpText() { return std::string("帮助：请将音频文件放在\"") + AudioSystem::SoundFolderPath + "\"目录下"; }

}  // namespace kesh

KESH_TYPE(kesh::AudioParam) {
    using P = kesh::AudioParam;
    t.Field("audioId", &P::audioId);
    t.Field("name", &P::name);
    t.Field("volume", &P::volume);
    t.Field("pitch", &P::pitch);
    t.Field("isLongAudio", &P::isLongAudio);
    t.Field("audioPath", &P::audioPath);
    t.Field("randomAudios", &P::randomAudios);
    t.Field("otherAudios", &P::otherAudios);
}
KESH_TYPE(kesh::AudioMaterialParam) {
    t.Field("matchAudioId", &kesh::AudioMaterialParam::matchAudioId);
    t.Field("materials", &kesh::AudioMaterialParam::materials);
}
KESH_TYPE(kesh::AudioSystemSetting) {
    using S = kesh::AudioSystemSetting;
    t.Field("gcFrameRate", &S::gcFrameRate);
    t.Field("maxAudioPool", &S::maxAudioPool);
    t.Field("audioParams", &S::audioParams);
    t.Field("audioMaterials", &S::audioMaterials);
}
