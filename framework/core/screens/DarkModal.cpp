/*
 * Keeps one dimming background under a modal window and drives its alpha. Follow is the main
 * entry: it binds and places the background through Show, then SetAlpha fades or jumps depending
 * on opened, while a null window leads to Close. Alpha changes go through one process-wide Fader,
 * which can be replaced.
 */
#include "framework/core/screens/DarkModal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tweenlib/Tween.h"

namespace kesh {

namespace {

// Until the tween engine installs its own: a linear fade on unscaled time, one per graphic.
DarkModal::Fader DefaultFader() {
    DarkModal::Fader fader;
    fader.stop = [](Graphic* graphic) { tweenlib::Tweens::Kill(static_cast<const Object*>(graphic)); };
    fader.fade = [stop = fader.stop](Graphic* graphic, float seconds, float from, float to) {
        stop(graphic);
        graphic->color.a = from;
        // The tween may outlive the graphic, so its step holds a Ptr and does nothing once that
        // reads as null.
        Ptr<Graphic> alive(graphic);
        tweenlib::Tweens::Float(from, to, seconds,
                                [alive](float a) {
                                    if (alive) alive->color.a = a;
                                })
            ->SetTarget(graphic)
            ->SetEase(tweenlib::Ease::Linear)
            ->SetUpdate(true);
    };
    return fader;
}

DarkModal::Fader& CurrentFader() {
    static DarkModal::Fader fader = DefaultFader();
    return fader;
}

}  // namespace

// A fader lacking either function is replaced whole by the default, because Fade and
// SetAlphaAtOnce call them without a check.
void DarkModal::SetFader(Fader fader) { CurrentFader() = fader.fade && fader.stop ? std::move(fader) : DefaultFader(); }

void DarkModal::OnAwake() {
    if (darkBackgroundImage) defaultColor = darkBackgroundImage->color;
}

void DarkModal::Show(KeshWindow* window) {
    bindWindow = Ptr<KeshWindow>(window);
    gameObject()->SetActive(true);
    if (!window) return;
    Transform* node = transform();
    Transform* windowParent = window->transform()->parent();
    if (node->parent() != windowParent) node->SetParent(windowParent, true);
    int depth = window->Depth();
    if (depth <= 0) {
        node->SetAsFirstSibling();
    } else {
        // Right under the window, also when the background currently lies above it.
        int own = node->GetSiblingIndex();
        // Leaving a lower place shifts the window down by one. With the window at 3 and the
        // background at 1, index 2 puts it right below; from 5, index 3 pushes the window up to 4.
        node->SetSiblingIndex(own < depth ? depth - 1 : depth);
    }
    _currentDepth = depth;
}

void DarkModal::SetAlpha(float alpha) {
    if (opened)
        SetAlphaAtOnce(alpha);
    else
        Fade(showFadeSeconds, 0, alpha);
    opened = true;
}

void DarkModal::Follow(KeshWindow* window) {
    if (!window) {
        Close();
        return;
    }
    Show(window);
    SetAlpha(window->modalAlpha);
}

void DarkModal::Close() {
    // Cleared so that the next SetAlpha fades in from 0 again.
    opened = false;
    bindWindow.reset();
    gameObject()->SetActive(false);
    SetAlphaAtOnce(0);
}

void DarkModal::TweenClose() { Fade(0.5f, 0.5f, 0); }

void DarkModal::OnClickDarkModal(Vector2 screenPosition) {
    if (!isEnableModal || !bindWindow) return;
    float width = static_cast<float>(Screen::width());
    float height = static_cast<float>(Screen::height());
    // On a 1000 by 500 screen a click counts for x between 20 and 980 and y between 15 and 485,
    // the limits excluded.
    bool inside = screenPosition.x > width * 0.02f && screenPosition.x < width * 0.98f && screenPosition.y > height * 0.03f &&
                  screenPosition.y < height * 0.97f;
    if (inside) bindWindow->ClickDarkModal();
}

Color DarkModal::color() const { return darkBackgroundImage ? darkBackgroundImage->color : Color{}; }

void DarkModal::color(Color value) {
    if (darkBackgroundImage) darkBackgroundImage->color = value;
}

void DarkModal::SetAlphaAtOnce(float alpha) {
    if (!darkBackgroundImage) return;
    // A fade left running would overwrite the new alpha at its next step.
    CurrentFader().stop(darkBackgroundImage.get());
    darkBackgroundImage->color.a = alpha;
}

void DarkModal::Fade(float seconds, float from, float to) {
    if (darkBackgroundImage) CurrentFader().fade(darkBackgroundImage.get(), seconds, from, to);
}

}  // namespace kesh

KESH_TYPE(kesh::DarkModal) {
    using kesh::DarkModal;
    KESH_FIELDS(DarkModal, darkBackgroundImage, defaultColor, isEnableModal);
    t.Method("Close", &DarkModal::Close);
    t.Method("TweenClose", &DarkModal::TweenClose);
}
