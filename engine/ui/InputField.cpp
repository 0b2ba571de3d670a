/*
 * Turns selection, clicks and per-frame key input into edits of one string. The path runs from
 * OnUpdateSelected through Append or Backspace to SetTextInternal, which stores the text,
 * refreshes the label and calls the listeners. `focused` gates it: ActivateInputField opens an
 * edit and saves the text Escape returns to, DeactivateInputField closes it and reports the
 * result. The content type is checked in Append, so text set from code through SetText meets only
 * the length and line-break rules.
 */
#include "engine/ui/InputField.h"

#include <limits>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace kesh {
namespace {

// A plain range test on the code point: accented letters and other scripts do not count.
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

bool InputField::IsValidChar(ContentType type, const std::string& current, char32_t c) {
    // Tabs, carriage returns and other control characters are refused for every type; a line feed
    // goes on to the type's own rule.
    if (c < 0x20 && c != '\n') return false;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return true;
        case ContentType::IntegerNumber:
            // A minus is accepted only as the first character, so "-5" can be typed but "5-"
            // cannot.
            return IsDigit(c) || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            if (c == '.') return current.find('.') == std::string::npos;
            return IsDigit(c) || (c == '-' && current.empty());
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c);
        case ContentType::Name:
            // Everything beyond ASCII passes, so names with accents or in other scripts can be
            // typed.
            return IsAsciiLetter(c) || c == ' ' || c == '\'' || c == '-' || c > 0x7f;
        case ContentType::EmailAddress:
            if (IsAsciiLetter(c) || IsDigit(c)) return true;
            if (c == '@') return current.find('@') == std::string::npos;
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
    }
    return false;
}

// The limit counts code points that are kept: with a limit of 3, "a\nbcd" in a single-line field
// becomes "abc", the line feed taking no place.
void InputField::SetTextInternal(const std::string& value, bool notify) {
    std::string next;
    int count = 0;
    for (std::uint32_t cp : DecodeUtf8(value)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        if (lineType == LineType::SingleLine && (cp == '\n' || cp == '\r')) continue;
        next += EncodeUtf8(cp);
        ++count;
    }
    // Equal text ends here, so listeners hear of real changes only, and a listener that sets the
    // same text again does not loop.
    if (next == text) return;
    text = next;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::UpdateLabel() {
    if (textComponent) {
        std::string shown = text;
        if (contentType == ContentType::Password || contentType == ContentType::Pin) {
            // Counted in code points, so a two-byte letter shows as one asterisk.
            size_t n = DecodeUtf8(text).size();
            if (contentType == ContentType::Password) shown.assign(n, '*');
        }
        textComponent->SetText(shown);
    }
    if (placeholder) placeholder->SetEnabled(text.empty());
}

void InputField::ActivateInputField() {
    if (readOnly || !IsInteractable() || focused) return;
    focused = true;
    textAtFocus = text;
    // A Backspace already held when editing starts repeats only after a fresh press.
    backspaceRepeatAt = std::numeric_limits<float>::max();
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the listeners run: one that calls DeactivateInputField again returns at once,
    // and onEndEdit fires once per edit.
    focused = false;
    endFrame = Time::frameCount();
    onEndEdit.Invoke(text);
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // Ending an edit with Return leaves the selection alone, so a click can start the next edit
    // without a new OnSelect.
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    // Return while editing is handled with the typed keys; the Return that ended editing does not restart it.
    if (!focused && endFrame != Time::frameCount()) ActivateInputField();
}

void InputField::Append(const std::string& typed) {
    std::string next = text;
    int count = static_cast<int>(DecodeUtf8(text).size());
    for (std::uint32_t cp : DecodeUtf8(typed)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        // Checked against the text built so far, not the text at the start: "1.2.3" typed at once
        // into an empty DecimalNumber field gives "1.23". Refused characters use up none of the
        // limit.
        if (!IsValidChar(contentType, next, static_cast<char32_t>(cp))) continue;
        next += EncodeUtf8(cp);
        ++count;
    }
    SetTextInternal(next, true);
}

void InputField::Backspace() {
    auto cps = DecodeUtf8(text);
    if (cps.empty()) return;
    // Removes one code point, so a letter followed by a combining accent loses the accent first.
    cps.pop_back();
    std::string next;
    for (auto cp : cps) next += EncodeUtf8(cp);
    SetTextInternal(next, true);
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!focused) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Restoring comes before ending, so onEndEdit receives the old text. Anything typed in the
        // same frame is dropped by the return below.
        SetTextInternal(textAtFocus, true);
        DeactivateInputField();
        e.Use();
        return;
    }
    if (!Input::inputString().empty()) Append(Input::inputString());
    float now = Time::unscaledTime();
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        Backspace();
        backspaceRepeatAt = now + 0.5f;
    } else if (Input::GetKey(KeyCode::Backspace) && now + 1e-4f >= backspaceRepeatAt) {
        Backspace();
        // Steps from the planned time, not from `now`, so frame length does not slow the rate: a
        // press at 10.0 s plans repeats at 10.5, 10.55 and 10.6. One call deletes at most one
        // character this way.
        backspaceRepeatAt += 0.05f;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (lineType == LineType::MultiLineNewline) {
            Append("\n");
        } else {
            // Typed characters and Backspace were applied above, so the listeners get this frame's
            // final text, first in onSubmit and then in onEndEdit.
            onSubmit.Invoke(text);
            DeactivateInputField();
        }
    }
    e.Use();
}

}  // namespace kesh

KESH_TYPE(kesh::InputField) {
    KESH_FIELDS(kesh::InputField, text, textComponent, placeholder, contentType, lineType, characterLimit, readOnly, onValueChanged,
                onEndEdit, onSubmit);
    t.Method("SetText", &kesh::InputField::SetText);
    t.Method("ActivateInputField", &kesh::InputField::ActivateInputField);
    t.Method("DeactivateInputField", &kesh::InputField::DeactivateInputField);
}
