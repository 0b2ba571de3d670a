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

KESH_TYPE(kesh::AntiSetting) {
    t.Field("projectName", &kesh::AntiSetting::projectName);
    t.Field("isAntiDataUrl", &kesh::AntiSetting::isAntiDataUrl);
    t.Field("textFont", &kesh::AntiSetting::textFont);
    t.Field("isShowAgeBtn", &kesh::AntiSetting::isShowAgeBtn);
    t.Field("isShowPrivacyBtn", &kesh::AntiSetting::isShowPrivacyBtn);
}
