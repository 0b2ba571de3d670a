#include "kits/antiaddiction/AntiSetting.h"

#include "engine/core/Debug.h"

namespace kesh {

AntiSetting* AntiSetting::Instance() {
    static Ptr<AntiSetting> instance;
    if (!instance) instance = Resources::Load<AntiSetting>("AntiSetting");
    if (!instance) Debug::LogError("项目未设置AntiSetting");
    return instance.get();
}

}  // namespace kesh

KESH_TYPE(kesh::AntiSetting) { KESH_FIELDS(kesh::AntiSetting, projectName, isAntiDataUrl, textFont, isShowAgeBtn, isShowPrivacyBtn); }
