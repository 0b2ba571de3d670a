#pragma once
// KeshCanvasGroup: the alpha of a UI subtree, including the skeleton graphics in it, which a plain
// canvas group does not fade. Each skeleton graphic gets a canvas group of its own that ignores the
// parent groups and is faded only by its colour, so it is not faded twice.

#include "framework/core/app/BaseObject.h"
#include "framework/tween/components/TweenAlpha.h"

namespace kesh {

class KeshCanvasGroup : public BaseObject, public IAlphaGroup {
    KESH_OBJECT(KeshCanvasGroup, BaseObject)
public:
    // Authored value that no operation reads.
    float alpha = 1;
    // The last alpha set.
    float currentAlpha = 1;

    void SetAlpha(float value) override;
    float Alpha() const { return currentAlpha; }
    Kind AlphaGroupKind() const override { return Kind::CanvasGroupWrapper; }
    float GroupAlpha() const override { return currentAlpha; }
};

}  // namespace kesh
