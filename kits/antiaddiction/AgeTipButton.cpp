/*
 * Keeps an age badge and its button in step with the settings. Awake subscribes CheckShow to the
 * download-finished event and also runs it at once, so settings already at hand take effect
 * without waiting for a download. OnDestroy removes an equal delegate, so the event does not call
 * into a destroyed object. Start sizes the image and wires the click.
 */
#include "kits/antiaddiction/AgeTipButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "kits/antiaddiction/AgeTipWindow.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"

namespace kesh {

namespace {

// An Image on the button's own object wins; targetGraphic serves only when there is none, and
// gives null if it is another kind of graphic.
Image* ImageOf(Button* button) {
    if (!button) return nullptr;
    if (Image* own = button->GetComponent<Image>()) return own;
    return dynamic_cast<Image*>(button->targetGraphic.get());
}

}  // namespace

void AgeTipButton::Awake() {
    AntiAddictionSystem::OnLoadDataFinishHandle().Add(Delegate<void()>(this, &AgeTipButton::CheckShow));
    CheckShow();
}

void AgeTipButton::Start() {
    if (Image* image = ImageOf(button.get())) image->SetNativeSize();
    if (button) button->onClick.AddListener(Delegate<void()>(this, &AgeTipButton::OnClick));
}

void AgeTipButton::OnDestroy() { AntiAddictionSystem::OnLoadDataFinishHandle().Remove(Delegate<void()>(this, &AgeTipButton::CheckShow)); }

GameObject* AgeTipButton::ButtonObject() { return button ? button->gameObject() : gameObject(); }

void AgeTipButton::CheckShow() {
    AntiSetting* setting = AntiSetting::Instance();
    bool show = AntiAddictionSystem::IsPlatformEnable() && AntiAddictionSystem::IsLanguageEnable() && setting && setting->isShowAgeBtn;
    // Only ever hidden here: a hidden button stays so for the run.
    if (!show) ButtonObject()->SetActive(false);
    // A negative value turns into a huge size_t, so the one bound check below covers both ends.
    size_t index = static_cast<size_t>(AntiSetting::aboveAge());
    Image* image = ImageOf(button.get());
    if (image && index < icons.size() && icons[index]) image->sprite = icons[index];
}

Sprite* AgeTipButton::Badge() const {
    Image* image = ImageOf(button.get());
    return image ? image->sprite.get() : nullptr;
}

void AgeTipButton::OnClick() { AgeTipWindow::Open(); }

}  // namespace kesh

KESH_TYPE(kesh::AgeTipButton) {
    KESH_FIELDS(kesh::AgeTipButton, button, icons);
    t.Method("OnClick", &kesh::AgeTipButton::OnClick);
}
