/*
 * Turns pointer, selection and move events into control state: Selectable keeps the flags behind
 * the tint, and the derived controls add clicks, an on/off state or a dragged value. Each control
 * with a value has a notifying and a silent setter, and both end in one private Set, so a rule for
 * accepting values has a single home. Toggle and ToggleGroup point at each other, which makes
 * registration part of changing a toggle's group. Slider and Scrollbar reduce their four
 * directions to an axis and a reverse flag.
 */
#pragma once
// Selectable and the controls built on it: Button, Toggle with ToggleGroup, Slider, Scrollbar.
// A selectable is interactable when its own flag and every canvas group above allow it; it tints
// its target graphic by state (normal, highlighted, pressed, selected, disabled).

#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/input/EventHandlers.h"

namespace kesh {

class Graphic;

// Holds one colour per SelectionState value. By default highlighted and selected look alike at
// 0.96, and disabled shares the 0.78 grey of pressed but at half its alpha.
struct ColorBlock : Record {
    KESH_OBJECT(ColorBlock, Record)
public:
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public MonoBehaviour, public IPointerPressHandlers, public ISelectHandler, public IDeselectHandler, public IMoveHandler {
    KESH_OBJECT(Selectable, MonoBehaviour)
public:
    enum class Transition { None, ColorTint };

    // This is only the control's own flag: true can still be overruled by a canvas group above, so
    // ask IsInteractable before acting on it.
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ptr<Graphic> targetGraphic;

    bool IsInteractable() const;
    void SetInteractable(bool value);
    SelectionState currentSelectionState() const;
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    // Does nothing, so a control without its own override, such as Button, ignores move events;
    // Slider has one.
    void OnMove(AxisEventData&) override {}

protected:
    void DoStateTransition();
    // Independent facts that can hold together, as when a selected control is held down with the
    // pointer over it, so currentSelectionState has to pick one state from them.
    bool isPointerInside = false, isPointerDown = false, hasSelection = false;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    KESH_OBJECT(Button, Selectable)
public:
    CallbackList<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    KESH_OBJECT(Toggle, Selectable)
public:
    // The check mark, shown while on.
    Ptr<Graphic> graphic;
    // Writing this pointer alone leaves the group's own list as it was; SetGroup is the call for
    // changing groups.
    Ptr<ToggleGroup> group;
    CallbackList<bool> onValueChanged;

    bool isOn() const { return isOnField; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* newGroup);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    // The state ("isOn" in content).
    bool isOnField = false;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void InternalToggle();
    void UpdateGraphic();
};

// At most one toggle of the group is on; with `allowSwitchOff` none may be.
class ToggleGroup : public MonoBehaviour {
    KESH_OBJECT(ToggleGroup, MonoBehaviour)
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    // The pointers are raw and own nothing, so use the result at once rather than storing it.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns one on when none is and switching off is not allowed.
    void EnsureValidState();
    // Covers a group whose content was saved with every toggle off.
    void Start() override { EnsureValidState(); }

private:
    std::vector<Ptr<Toggle>> toggles;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    KESH_OBJECT(Slider, Selectable)
public:
    Ptr<RectTransform> fillRect;
    Ptr<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    CallbackList<float> onValueChanged;

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    // The interpolation is unclamped: with a range of 10 to 20, 0.25 gives 12.5 and 1.5 gives 25,
    // so limiting the result is left to Set.
    void SetNormalizedValue(float v) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, v)); }

    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // Without the threshold a drag starts on the first movement, so the handle does not lag and
    // then jump.
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnMove(AxisEventData& eventData) override;
    void UpdateVisuals();

    // The value ("value" in content).
    float valueField = 0;

private:
    int axis() const { return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1; }
    // True where the value grows against the axis. TopToBottom gives axis 1 and reverse, because y
    // grows upward in a rectangle.
    bool reverse() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateDrag(const PointerEventData& eventData);
    Vector2 offset;
};

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
    KESH_OBJECT(Scrollbar, Selectable)
public:
    Ptr<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    float valueField = 0;
    float sizeField = 0.2f;
    int numberOfSteps = 0;
    CallbackList<float> onValueChanged;

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return sizeField; }
    void SetSize(float s);

    // Goes straight to UpdateVisuals instead of Set, so the loaded value is not treated as a
    // change.
    void Start() override { UpdateVisuals(); }
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void UpdateVisuals();

private:
    int axis() const { return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1; }
    bool reverse() const { return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom; }
    void Set(float v, bool notify);
    Vector2 offset;
};

}  // namespace kesh

// Names are matched to enumerators by position, so a value added or moved in an enum needs the
// same change in its list.
KESH_ENUM_NAMES(kesh::Selectable::Transition, "None", "ColorTint")
KESH_ENUM_NAMES(kesh::SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
KESH_ENUM_NAMES(kesh::ScrollbarDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
