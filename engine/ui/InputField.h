#pragma once
// InputField: an editable single- or multi-line text. Selecting it (a press on it) starts
// editing; typed text is filtered by the content type and the character limit (in characters,
// not bytes); Backspace deletes the last character, and repeats while held (after half a second,
// twenty a second); Return submits a single-line field and ends
// editing; Escape ends editing and restores the text it had before.

#include <string>

#include "engine/ui/Selectable.h"

namespace kesh {

class LabelGraphic;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler, public ISubmitHandler {
    KESH_OBJECT(InputField, Selectable)
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    std::string text;
    Ptr<LabelGraphic> textComponent;
    Ptr<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // 0: none
    bool readOnly = false;
    CallbackList<std::string> onValueChanged;
    CallbackList<std::string> onEndEdit;
    CallbackList<std::string> onSubmit;

    bool isFocused() const { return focused; }
    void SetText(const std::string& value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetTextInternal(value, false); }
    void ActivateInputField();
    void DeactivateInputField();

    // Whether `c` may be appended to `current` under the content type.
    static bool IsValidChar(ContentType type, const std::string& current, char32_t c);

    void Start() override { UpdateLabel(); }
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void SetTextInternal(const std::string& value, bool notify);
    void Append(const std::string& typed);
    void Backspace();
    void UpdateLabel();
    bool focused = false;
    int endFrame = -1;  // the frame editing last ended
    float backspaceRepeatAt = 0;
    std::string textAtFocus;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::InputField::ContentType, "Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name",
                "EmailAddress", "Password", "Pin")
KESH_ENUM_NAMES(kesh::InputField::LineType, "SingleLine", "MultiLineSubmit", "MultiLineNewline")
