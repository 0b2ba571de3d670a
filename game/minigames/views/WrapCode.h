#pragma once
// WrapCode: a code wheel, an endless vertical list of symbols. Each click turns it one step the
// same way (the step count grows without wrapping; the code shown is the count modulo the
// symbols), the view eases to its new place on a spring, and onClick runs at once so a lock can
// judge the new code. The easing runs in this object's Update, so it ends with the wheel.

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/input/EventHandlers.h"
#include "framework/media/lists/KeshWrapContent.h"

namespace kesh::mgview {

class WrapCode : public KeshWrapContent {
    KESH_OBJECT(WrapCode, KeshWrapContent)
public:
    // The symbol shown; the start symbol in the template.
    int code = 0;
    // Steps turned, without wrapping.
    int index = 0;
    // Where the view is heading.
    Vector3 target;
    float strength = 20;
    bool active = false;
    CallbackList<> onClick;
    std::string clickAudioId;

    void OnStart() override;
    void Update() override;

    // Puts the view on `code` at once.
    void InitCode();
    // One step on; bound to the wheel's button. Ignored while the game is not controllable.
    void ClickToNextCode();
    // The number of symbols (at least 1).
    int SymbolCount() const;
};

}  // namespace kesh::mgview

namespace kesh::mgview {

// WrapCodeButton: the click area of a wheel. A left click or a tap of the first finger turns the
// wheel one step (the wheel itself ignores it while the game is not controllable).
class WrapCodeButton : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(WrapCodeButton, BaseObject)
public:
    Ptr<WrapCode> wheel;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh::mgview
