/*
 * Opens and closes two windows through GUIControl and polls one of them each frame to word a
 * label. The string given to Invoke in Start is the name registered for OpenOption in the type
 * block, so the two must stay equal.
 */
#include "app/demo/MotionsDemo.h"

#include <memory>

#include "engine/ui/Text.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/tween/motions/BaseUIMotion.h"

namespace kesh::demo {

void MotionsDemo::Start() {
    if (!firstView.empty()) GUIControl::ChangeView(firstView);
    if (autoOpenOption) Invoke("OpenOption", autoOpenDelay);
}

void MotionsDemo::Update() {
    auto* label = dynamic_cast<Text*>(statusLabel.get());
    if (!label) return;
    KeshWindow* window = GUIControl::IsWindowShow(optionWindow) ? GUIControl::GetWindow(optionWindow) : nullptr;
    // Tested in this order: no shown window is "closed", IsShowed is "shown", IsOpened without
    // IsShowed is "falling", and neither is "rising".
    std::string state = !window ? "closed" : window->IsShowed() ? "shown" : window->IsOpened() ? "falling" : "rising";
    // The text is set only when it differs, so a steady state costs a comparison per frame.
    if (label->text != "Option " + state) label->SetText("Option " + state);
}

// Falls in over a second, with the window's dim fading in beneath it.
void MotionsDemo::OpenOption() { GUIControl::OpenWindow(optionWindow, false, MotionRef(std::make_shared<FallUIMotion>(true, 1.0f))); }

void MotionsDemo::CloseOption() { GUIControl::CloseWindow(optionWindow, MotionRef(std::make_shared<FallUIMotion>(false, 0.3f))); }

void MotionsDemo::OpenCard() { GUIControl::OpenWindow(cardWindow); }

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::MotionsDemo) {
    using kesh::demo::MotionsDemo;
    KESH_FIELDS(MotionsDemo, firstView, optionWindow, cardWindow, autoOpenOption, autoOpenDelay, statusLabel);
    t.Method("OpenOption", &MotionsDemo::OpenOption);
    t.Method("CloseOption", &MotionsDemo::CloseOption);
    t.Method("OpenCard", &MotionsDemo::OpenCard);
}
