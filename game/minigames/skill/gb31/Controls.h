#pragma once
// The platformer's on-screen controls. Controls holds the four button records (left, right, jump,
// crouch) that the character merges with its keys, clears their down and up flags late in each
// frame, and hides itself when the closing dialogue starts. JoyButton is one button: a press sets
// its record's down flag, a press held longer than `delay` its hold flag, a release its up flag;
// sliding off the button ends the press without an up flag. One pointer at a time, left button or
// finger only.

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventHandlers.h"
#include "game/minigames/skill/gb31/Gb31Rules.h"

namespace kesh {
class CanvasGroup;
class Image;
}  // namespace kesh

namespace kesh::gb31 {

enum class Gb31Button { Jump = 0, Crouch = 1, Left = 2, Right = 3 };

class Controls : public MonoBehaviour {
    KESH_OBJECT(Controls, MonoBehaviour)
public:
    Ptr<CanvasGroup> group;  // the buttons' group, hidden by InDialog
    bool isEnable = true;

    void Awake() override;
    void LateUpdate() override;

    Gb31Key& Record(Gb31Button button);
    // Copies the button records into a frame of keys.
    void Fill(Gb31Keys& keys) const;
    // The controls vanish and take no more presses.
    void InDialog();

private:
    Gb31Key jump_, crouch_, left_, right_;
};

class JoyButton : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
    KESH_OBJECT(JoyButton, MonoBehaviour)
public:
    Ptr<Controls> controls;
    Gb31Button joyType = Gb31Button::Jump;
    float delay = 0.02f;
    Ptr<Image> bg;
    Color pointerColor{0.7f, 0.7f, 0.7f, 1};

    void Awake() override;
    void Update() override;
    void OnDisable() override { Release(false); }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    bool IsDown() const { return isDown_; }

private:
    void Release(bool up);

    bool isDown_ = false;
    int pointer_ = 0;
    float lastDownTime_ = 0;
    Color originColor_{1, 1, 1, 1};
};

}  // namespace kesh::gb31

KESH_ENUM_NAMES(kesh::gb31::Gb31Button, "Jump", "Crouch", "Left", "Right")
