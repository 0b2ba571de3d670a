#pragma once
// KitDarkModal: the one dark layer of a kit, kept directly behind the topmost modal window that
// is shown. A click on it reaches that window only while it is also the current window.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace kesh {

template <class Kit, class Base>
class KitDarkModal : public Base {
public:
    using Window = typename Kit::Window;

    Ptr<Image> darkImage;
    // The window it lies behind; none while hidden.
    Ptr<Window> bindWindow;
    int _currentDepth = 0;

    int CurrentDepth() const { return _currentDepth; }

    void Show(Window* window) {
        bindWindow = window;
        GameObject* go = this->gameObject();
        go->SetActive(true);
        Transform* own = this->transform();
        Transform* windowParent = window->transform()->parent();
        if (windowParent && own->parent() != windowParent) own->SetParent(windowParent, false);
        // Last first, so that the window's index is read with the modal out of its way.
        own->SetAsLastSibling();
        _currentDepth = window->transform()->GetSiblingIndex();
        own->SetSiblingIndex(_currentDepth);
        if (darkImage) darkImage->color.a = window->modalAlpha;
    }
    void Close() {
        bindWindow.reset();
        this->gameObject()->SetActive(false);
    }
    void OnClickDarkModal() {
        Window* window = bindWindow.get();
        if (window && Kit::GUIControl::IsCurrentWindow(window->screenName)) window->OnClickModalHandle();
    }
};

}  // namespace kesh
