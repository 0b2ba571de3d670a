/*
 * Runs the cover and uncover animations as coroutines that wait one frame, test for arrival and
 * then step again. Both kinds take their first step before the first wait, finish on an exact end
 * value and only then run the callback. The fade changes the alpha of a canvas group, the slide
 * changes the x of both panel anchors. If the group or panel is gone after a wait, the routine
 * ends without calling back.
 */
#include "game/screens/ScreenEffectForm.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace kesh {

namespace {
// One frame's share of a move of length 1 over `duration`; a whole move when there is no time.
float StepOf(float duration) { return duration > 0 ? Time::deltaTime() / duration : 1.0f; }
}  // namespace

// The panel is looked up once but resized on every call, so a canvas that changed size is picked
// up by the next call. The canvas search starts at the panel's parent, so a canvas on the panel
// itself is not the one measured.
RectTransform* ScreenEffectForm::GetRectTrans() {
    if (!rectTrans) rectTrans = Ptr<RectTransform>(dynamic_cast<RectTransform*>(transform()));
    RectTransform* panel = rectTrans.get();
    if (!panel) return nullptr;
    Transform* parent = panel->parent();
    Canvas* canvas = parent ? parent->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
    if (auto* canvasRect = canvas ? dynamic_cast<RectTransform*>(canvas->transform()) : nullptr) {
        Rect area = canvasRect->rect();
        panel->SetSizeWithCurrentAnchors(0, area.width);
        panel->SetSizeWithCurrentAnchors(1, area.height);
    }
    return panel;
}

CanvasGroup* FadeLoadEffect::GetCanvasGroup() {
    if (!canvasGroup) {
        CanvasGroup* own = gameObject()->GetComponent<CanvasGroup>();
        if (!own) own = gameObject()->AddComponent<CanvasGroup>();
        canvasGroup = Ptr<CanvasGroup>(own);
    }
    return canvasGroup.get();
}

Routine FadeLoadEffect::OpenLoad(float startTime, Callback callBack) { return Fade(0, 1, startTime, std::move(callBack)); }

Routine FadeLoadEffect::CompleteLoad(float overTime, Callback callBack) { return Fade(1, 0, overTime, std::move(callBack)); }

Routine FadeLoadEffect::Fade(float from, float to, float duration, Callback callBack) {
    Ptr<CanvasGroup> group(GetCanvasGroup());
    const float sign = to > from ? 1.0f : -1.0f;
    auto arrived = [&] { return sign > 0 ? group->alpha >= to : group->alpha <= to; };
    // With no duration StepOf gives 1, so the alpha is at its end value here already and the
    // callback follows one frame later.
    group->alpha = from + sign * StepOf(duration);
    for (;;) {
        co_await NextFrame{};
        if (!group) co_return;
        if (arrived()) break;
        group->alpha += sign * StepOf(duration);
    }
    group->alpha = to;
    if (callBack) callBack();
}

Routine MoveLoadEffect::OpenLoad(float startTime, Callback callBack) { return Slide(1, 0.05f, startTime, std::move(callBack)); }

Routine MoveLoadEffect::CompleteLoad(float overTime, Callback callBack) { return Slide(0, -0.95f, overTime, std::move(callBack)); }

Routine MoveLoadEffect::Slide(float fromX, float arriveX, float duration, Callback callBack) {
    Ptr<RectTransform> panel(GetRectTrans());
    if (!panel) co_return;
    auto place = [&](float x) {
        panel->anchorMin = {x, 0.5f};
        panel->anchorMax = {x, 0.5f};
        panel->anchoredPosition = {0, 0};
    };
    auto step = [&] { place(panel->anchorMin.x - StepOf(duration)); };
    place(fromX);
    step();
    for (;;) {
        co_await NextFrame{};
        if (!panel) co_return;
        // The slide counts as arrived within 0.05 of its end: opening runs from 1 to 0.05 and is
        // then put at 0, closing runs from 0 to -0.95 and is then put at -1.
        if (panel->anchorMin.x <= arriveX) break;
        step();
    }
    place(fromX - 1);
    if (callBack) callBack();
}

}  // namespace kesh

KESH_TYPE(kesh::ScreenEffectForm) {
    KESH_FIELDS(kesh::ScreenEffectForm, rectTrans);
    t.Method("PlayOpenLoad", &kesh::ScreenEffectForm::PlayOpenLoad);
    t.Method("PlayCompleteLoad", &kesh::ScreenEffectForm::PlayCompleteLoad);
}
KESH_TYPE(kesh::FadeLoadEffect) { KESH_FIELDS(kesh::FadeLoadEffect, canvasGroup); }
KESH_TYPE(kesh::BlackenLoadEffect) {}
KESH_TYPE(kesh::WaveLoadEffect) {}
KESH_TYPE(kesh::MoveLoadEffect) {}
