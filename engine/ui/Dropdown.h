#pragma once
// Dropdown: a control that shows one of its options and, on a click, opens the list of all of them
// under itself. A click on an option chooses it (onValueChanged reports a changed choice with its
// index) and closes the list; a click anywhere else closes the list and changes nothing. The list
// is made from `itemTemplate` (an inactive row holding a Button and a Text) on a blocker that
// covers the root canvas, so it draws above the rest of the canvas.

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kesh {

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    KESH_OBJECT(Dropdown, Selectable)
public:
    std::vector<std::string> options;
    // Shows the chosen option's text.
    Ptr<Text> captionText;
    // One row of the list; its size is the row's size.
    Ptr<RectTransform> itemTemplate;
    CallbackList<int> onValueChanged;
    // The chosen option's index ("value" in content); -1 with no options.
    int valueField = 0;

    int value() const { return valueField; }
    // Clamped to the options; a change is reported.
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    void SetOptions(std::vector<std::string> texts);
    const std::string& CaptionText() const;
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(blocker); }
    void Show();
    void Hide();
    // The open list's rows, in option order (empty while closed).
    std::vector<GameObject*> Rows() const;

    void Start() override { RefreshShownValue(); }
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Set(int index, bool notify);
    void Choose(int index);
    Ptr<GameObject> blocker;
};

}  // namespace kesh
