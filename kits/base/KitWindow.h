#pragma once
// KitWindow: a kit's window, a screen with a modal flag. While it is the topmost modal window
// shown, the kit's dark modal lies directly behind it at `modalAlpha`. Kit::modalAlpha is the
// kit's default and Kit::GUIControl its window manager.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kits/base/KitScreen.h"

namespace kesh {

template <class Kit, class Base>
class KitWindow : public Base {
public:
    // The window's content (what its tweens move).
    Ptr<GameObject> child;
    bool modal = true;
    // Alpha of the dark modal behind it.
    float modalAlpha = Kit::modalAlpha;

    void OnBackScreenHandle() override { this->CloseScreen(); }
    GameObject* TweenTarget() override { return child.get(); }
    // A click on the dark modal while this is the current window.
    virtual void OnClickModalHandle() {}

    // Sibling index among the objects of its parent; 0 without a UI rectangle.
    int Depth() const { return IsRect() ? this->transform()->GetSiblingIndex() : 0; }
    void SetDepth(int depth) {
        if (IsRect()) this->transform()->SetSiblingIndex(depth);
    }
    void SetTopDepth() {
        if (IsRect()) this->transform()->SetAsLastSibling();
    }
    void SetBottomDepth() {
        if (IsRect()) this->transform()->SetAsFirstSibling();
    }

private:
    bool IsRect() const { return dynamic_cast<RectTransform*>(this->transform()) != nullptr; }
};

}  // namespace kesh
