/*
 * Hides the privacy button on creation unless platform, language and settings asset all permit it,
 * and opens the consent window on a click.
 */
#include "kits/antiaddiction/AntiPrivacyButton.h"

#include "engine/core/GameObject.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/antiaddiction/AntiSetting.h"

namespace kesh {

void AntiPrivacyButton::Awake() {
    AntiSetting* setting = AntiSetting::Instance();
    // The null test comes before the flag read, so a missing asset hides the button.
    if (!AntiAddictionSystem::IsPlatformEnable() || !AntiAddictionSystem::IsLanguageEnable() || !setting || !setting->isShowPrivacyBtn)
        gameObject()->SetActive(false);
}

void AntiPrivacyButton::OnClick() {
    AntiAddictionSystem::Instance();
    AntiAddictionSystem::ShowPrivacy();
}

}  // namespace kesh

KESH_TYPE(kesh::AntiPrivacyButton) { t.Method("OnClick", &kesh::AntiPrivacyButton::OnClick); }
