#pragma once
// KeshUIAdvanceButton: shows one child object per state. Hover and disabled fall back to the
// normal object; a missing press object leaves the current one showing.

#include "framework/media/widgets/BaseKeshUIButton.h"

namespace kesh {

class KeshUIAdvanceButton : public BaseKeshUIButton {
    KESH_OBJECT(KeshUIAdvanceButton, BaseKeshUIButton)
public:
    Ptr<GameObject> normalObject;
    Ptr<GameObject> hoverObject;
    Ptr<GameObject> pressObject;
    Ptr<GameObject> disableObject;

    void OnSetStateHandle(State state, bool immediate) override;

private:
    void Show(GameObject* shown);
};

}  // namespace kesh
