#pragma once
// ClickArea: a bare input that runs its lists on left-button (or touch) clicks, presses and releases.

#include "engine/core/CallbackList.h"
#include "framework/media/widgets/KeshUIInput.h"

namespace kesh {

class ClickArea : public KeshUIInput {
    KESH_OBJECT(ClickArea, KeshUIInput)
public:
    CallbackList<> clickHandles;
    CallbackList<> pressHandles;
    CallbackList<> releaseHandles;

    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
};

}  // namespace kesh
