#pragma once
// LoadingTip: the overlay that covers the screen while a chapter or mini-game scene loads. One
// instance for the run, made from "UI/LoadingTip" under the root object's UI parent on first use.
// Opening fades the root object from light to dark; closing fades it back.

#include <functional>

#include "framework/core/screens/KeshComponent.h"

namespace kesh {

class LoadingTip : public KeshComponent {
    KESH_OBJECT(LoadingTip, KeshComponent)
public:
    static constexpr const char* templatePath = "UI/LoadingTip";

    static void Open(float duration, std::function<void()> action = nullptr);
    static void Close(float duration);
    // The live overlay, made when there is none; null when the template cannot be loaded.
    static LoadingTip* Instance();
};

}  // namespace kesh
