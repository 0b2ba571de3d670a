/*
 * Fades and tints skeletons over time. The shortcut functions start a tween on the target's game
 * object whose setter writes into the skeleton's color, for world and UI skeletons alike; the
 * tween component handles the alpha of a world skeleton.
 */
#include "framework/media/skeleton/SpineTweenAlpha.h"

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/tween/typed/KeshTweenPro.h"

namespace kesh {

using KeshGame::Tween::ColorTweener;
using KeshGame::Tween::FloatTweener;
using KeshGame::Tween::KeshTweenPro;
using KeshGame::Tween::TweenClassType;

skeleton::Skeleton* SpineShortcutExtensions::SkeletonOf(Component* target) {
    if (auto* world = dynamic_cast<WorldSkeleton*>(target)) return world->skeleton();
    if (auto* graphic = dynamic_cast<SkeletonGraphic*>(target)) return graphic->skeleton();
    return nullptr;
}

ColorTweener* SpineShortcutExtensions::TweenColor(Component* target, float duration, Color startValue, Color endValue) {
    if (!target) return nullptr;
    Ptr<Component> skeletonComponent(target);
    return KeshTweenPro::To(
        target->gameObject(), duration, startValue, endValue,
        [skeletonComponent](Color value) {
            // The skeleton is looked up at each step, so after a rebuild the current one is
            // colored, and a missing one is skipped.
            if (skeleton::Skeleton* s = SkeletonOf(skeletonComponent.get())) s->color = value;
        },
        TweenClassType::color);
}

FloatTweener* SpineShortcutExtensions::TweenFade(Component* target, float duration, float startValue, float endValue) {
    if (!target) return nullptr;
    Ptr<Component> skeletonComponent(target);
    return KeshTweenPro::To(
        target->gameObject(), duration, startValue, endValue,
        [skeletonComponent](float value) {
            // Writes alpha alone, so a tint set elsewhere is kept.
            if (skeleton::Skeleton* s = SkeletonOf(skeletonComponent.get())) s->color.a = value;
        },
        TweenClassType::alpha);
}

WorldSkeleton* SpineTweenAlpha::SpineAnim() {
    // A successful lookup is kept; a failed one is tried again on the next call.
    if (!spineAnim) spineAnim = gameObject()->GetComponent<WorldSkeleton>();
    return spineAnim.get();
}

float SpineTweenAlpha::Alpha() {
    WorldSkeleton* component = SpineAnim();
    skeleton::Skeleton* s = component ? component->skeleton() : nullptr;
    return s ? s->color.a : 0;
}

void SpineTweenAlpha::SetAlpha(float value) {
    WorldSkeleton* component = SpineAnim();
    if (!component) return;
    // Builds a missing skeleton so that an early alpha has somewhere to go. Alpha() does not build
    // one and answers 0 instead.
    if (!component->skeleton()) component->Initialize(true);
    if (skeleton::Skeleton* s = component->skeleton()) s->color.a = value;
}

SpineTweenAlpha* SpineTweenAlpha::Begin(GameObject* go, float duration, float fromAlpha, float toAlpha) {
    auto* tween = KeshTweener::Begin<SpineTweenAlpha>(go, duration);
    if (!tween) return nullptr;
    tween->from = fromAlpha;
    tween->to = toAlpha;
    // With no time to run, the end value is sampled at once and the tween switched off. Both ends
    // must be set before this.
    if (duration <= 0) {
        tween->Sample(1, true);
        tween->SetEnabled(false);
    }
    return tween;
}

}  // namespace kesh

KESH_TYPE(kesh::SpineTweenAlpha) { KESH_FIELDS(kesh::SpineTweenAlpha, spineAnim); }
