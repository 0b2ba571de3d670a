/*
 * Reveals the graphics below an object one after another, up to an index. Awake collects the
 * elements in hierarchy order and hides them; each index change then fades only the elements
 * between the old and the new index. Subclasses decide which graphics count as elements.
 */
#include "game/screens/behaviours/DisplayGroup.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/tweenlib/Tween.h"
#include "engine/ui/Text.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/tween/components/TweenField.h"

namespace kesh {

namespace {

// Visits an object's own graphics before those of its children, so a parent gets a lower index
// than what is nested in it. A child that is inactive is skipped with its whole subtree.
void CollectActive(GameObject* go, const std::function<void(Graphic*)>& visit) {
    for (const auto& c : go->Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) visit(g);
    for (Transform* child : go->transform()->Children())
        if (child->gameObject()->activeSelf()) CollectActive(child->gameObject(), visit);
}

}  // namespace

DisplayGroup::DisplayGroup() {
    ShowParam.fromValue = 0;
    ShowParam.toValue = 1;
    ShowParam.duration = 0.3f;
    HideParam.fromValue = 1;
    HideParam.toValue = 0;
    HideParam.duration = 0.3f;
}

void DisplayGroup::OnAwake() {
    childTransformGroup.clear();
    CollectActive(gameObject(), [this](Graphic* g) {
        if (IsElement(*g)) childTransformGroup.emplace_back(g);
    });
    for (const Ptr<Graphic>& element : childTransformGroup) {
        // The colour is replaced as a whole, so an element's authored tint gives way to white.
        element->color = {1, 1, 1, 0};
        element->SetVerticesDirty();
        element->gameObject()->SetActive(false);
    }
}

void DisplayGroup::Fade(Graphic* element, const KeshGame::Tween::FloatTweenParam& param) {
    // The tween calls back later, so the callback holds a checked pointer and does nothing once
    // the element is gone.
    Ptr<Graphic> target(element);
    auto setAlpha = [target](float a) {
        if (!target) return;
        target->color.a = std::clamp(a, 0.f, 1.f);
        target->SetVerticesDirty();
    };
    TweenField* tween = TweenField::Begin(element->gameObject(), param.duration, param.toValue, setAlpha, param.fromValue);
    if (!tween) return;
    tween->delay = param.delay;
    tween->ignoreTimeScale = param.ignoreTimeScale;
    // Without a duration the end value is applied here at once.
    if (param.duration <= 0) setAlpha(param.toValue);
}

// Going from index 1 to 3 shows elements 1 and 2; going back from 3 to 2 fades out element 2 only.
// An unchanged index does nothing.
void DisplayGroup::RefreshIndex() {
    const int count = ChildLength();
    // Positions outside the list give null and are skipped, so an index past the end is harmless.
    auto at = [&](int i) -> Graphic* { return i >= 0 && i < count ? childTransformGroup[static_cast<size_t>(i)].get() : nullptr; };
    if (lastIndex < currentIndex) {
        for (int i = lastIndex; i < currentIndex; ++i)
            if (Graphic* g = at(i)) {
                g->gameObject()->SetActive(true);
                Fade(g, ShowParam);
            }
    } else if (currentIndex < lastIndex) {
        for (int i = currentIndex; i < lastIndex; ++i)
            if (Graphic* g = at(i)) Fade(g, HideParam);
    }
    lastIndex = currentIndex;
}

bool DisplayGroupGraphic::IsElement(const Graphic&) const { return true; }

bool DisplayTextMeshGraphic::IsElement(const Graphic& graphic) const { return dynamic_cast<const TextMeshLabelUI*>(&graphic) != nullptr; }

}  // namespace kesh

KESH_TYPE(kesh::DisplayGroup) {
    KESH_FIELDS(kesh::DisplayGroup, currentIndex, lastIndex);
    t.Method("SetIndex", &kesh::DisplayGroup::SetIndex);
}
KESH_TYPE(kesh::DisplayGroupGraphic) {}
KESH_TYPE(kesh::DisplayTextMeshGraphic) {}
