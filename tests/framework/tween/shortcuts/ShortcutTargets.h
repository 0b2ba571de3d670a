#pragma once
// The targets of the shortcut tests, each on a new object and in a state from which the values
// of Away (TweenValues.h) stay inside the property's ranges.

#include <type_traits>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "framework/media/widgets/KeshUIProgressBar.h"

namespace kesh::test {

inline RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

template <class T>
T* MakeTarget(const char* name) {
    constexpr bool ui = std::is_same_v<T, RectTransform> || std::is_same_v<T, ScrollRect>;
    GameObject* go = GameObject::Create(name, nullptr, ui);
    if constexpr (std::is_same_v<T, Transform> || std::is_same_v<T, RectTransform>) {
        if constexpr (ui)
            return RectOf(go);
        else
            return go->transform();
    } else if constexpr (std::is_same_v<T, Renderer>) {
        return go->AddComponent<SpriteRenderer>();
    } else if constexpr (std::is_same_v<T, Graphic> || std::is_same_v<T, Image>) {
        auto* image = go->AddComponent<Image>();
        image->color = {0.2f, 0.4f, 0.6f, 0.25f};
        image->fillAmount = 0.25f;
        return image;
    } else if constexpr (std::is_same_v<T, ScrollRect>) {
        // A 100 x 100 view over 300 x 300 content, a quarter of the way along both axes.
        RectOf(go)->sizeDelta = {100, 100};
        auto* scroll = go->AddComponent<ScrollRect>();
        GameObject* content = GameObject::Create("Content", go->transform(), true);
        RectOf(content)->sizeDelta = {300, 300};
        scroll->content = Ptr<RectTransform>(RectOf(content));
        scroll->SetNormalizedPosition({0.25f, 0.25f});
        return scroll;
    } else if constexpr (std::is_same_v<T, IProgressBar>) {
        auto* bar = go->AddComponent<KeshUIProgressBar>();
        bar->Set(0.25f, false);
        return bar;
    } else {
        return go->AddComponent<T>();
    }
}

template <class T>
GameObject* ObjectOf(T* target) {
    return dynamic_cast<Component*>(target)->gameObject();
}

}  // namespace kesh::test
