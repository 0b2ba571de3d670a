/*
 * Keeps a play-time label current by listening to two static events of the system between OnEnable
 * and OnDisable. A play-time change rewrites the text, while a state change also decides
 * visibility. The system is looked up on each update, and without one the text stays as it was and
 * the label counts as unwanted.
 */
#include "kits/antiaddiction/AntiTimeUI.h"

#include <algorithm>

#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/AntiTweenAlpha.h"

namespace kesh {

AntiTimeUI* AntiTimeUI::Create(Transform* parent) {
    GameObject* instance = AntiCanvas::InstantiateOnLayer(TemplateName, parent);
    return instance ? instance->GetComponent<AntiTimeUI>() : nullptr;
}

std::string AntiTimeUI::TimeText(int playedMinutes, int allowMinutes) {
    return AntiFormat(AntiSetting::playTimeText(), {std::to_string(std::min(playedMinutes, allowMinutes)), std::to_string(allowMinutes)});
}

void AntiTimeUI::OnEnable() {
    // OnDisable builds delegates from the same object and methods to remove these, so the two
    // lists must stay matched.
    AntiAddictionSystem::OnPlayTimeChanged().Add(Delegate<void()>(this, &AntiTimeUI::OnPlayTimeChanged));
    AntiAddictionSystem::OnTimeUIStateChanged().Add(Delegate<void()>(this, &AntiTimeUI::OnTimeUIStateChanged));
    UpdateTime();
    UpdateVisible(false);
}

void AntiTimeUI::OnDisable() {
    AntiAddictionSystem::OnPlayTimeChanged().Remove(Delegate<void()>(this, &AntiTimeUI::OnPlayTimeChanged));
    AntiAddictionSystem::OnTimeUIStateChanged().Remove(Delegate<void()>(this, &AntiTimeUI::OnTimeUIStateChanged));
}

void AntiTimeUI::UpdateTime() {
    AntiAddictionSystem* system = AntiAddictionSystem::Current();
    if (!contentText || !system) return;
    contentText->SetText(TimeText(AntiAddictionSystem::PlayedMinutes(), system->AllowPlayMinutes()));
}

void AntiTimeUI::UpdateVisible(bool fade) {
    AntiAddictionSystem* system = AntiAddictionSystem::Current();
    bool wanted = system && system->IsCanShowTimeUI();
    // An unchanged answer must not restart a fade. As _isShow begins true, a first call with
    // nothing to show really hides the child.
    if (wanted == _isShow) return;
    _isShow = wanted;
    if (!child) return;
    if (!fade) {
        child->gameObject()->SetActive(wanted);
        return;
    }
    // At 0 the label stays active but cannot be seen.
    child->gameObject()->SetActive(true);
    AntiTweenAlpha::Begin(child->gameObject(), FadeSeconds, wanted ? 1.0f : 0.0f);
}

}  // namespace kesh

KESH_TYPE(kesh::AntiTimeUI) { KESH_FIELDS(kesh::AntiTimeUI, contentText, child); }
