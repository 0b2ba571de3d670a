#pragma once
// KeshUISlider: a progress bar under pointer control. Pressing or dragging the background moves
// the value to the pointer; dragging the thumb moves it keeping the offset of the grab.

#include "framework/media/widgets/KeshUIProgressBar.h"

namespace kesh {

class KeshUISlider : public KeshUIProgressBar {
    KESH_OBJECT(KeshUISlider, KeshUIProgressBar)
public:
    CallbackList<> onPress;
    CallbackList<> onRelease;
    // Runs at every drag move.
    CallbackList<> onDragStart;
    CallbackList<> onDragEnd;
    float mOffset = 0;
    bool controlEnable = true;

    bool ControlEnable() const { return controlEnable; }
    void ControlEnable(bool v) { controlEnable = v; }

    void OnStart() override;
    void OnPan(Vector2 delta) override;

    void OnBackgroundPressDown(GameObject* go, PointerEventData& data);
    void OnBackgroundPressUp(GameObject* go, PointerEventData& data);
    void OnBackgroundDrag(GameObject* go, PointerEventData& data);
    void OnThumbPressDown(GameObject* go, PointerEventData& data);
    void OnThumbPressUp(GameObject* go, PointerEventData& data);
    void OnThumbDrag(GameObject* go, PointerEventData& data);
    void OnDragFinish(GameObject* go, PointerEventData& data);
};

}  // namespace kesh
