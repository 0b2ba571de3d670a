/*
 * Corrects line breaks by repeated layout: a pass sets the text, waits for a frame, converts the
 * layout's line records to code-point indices and lets Walk make at most one change. After a
 * change the routine starts itself again with the new text, because moving one break can shift the
 * lines after it. It stops when Walk finds nothing to change or a line index out of range. Font
 * size carries over between passes, and only a first pass may be asked to restore the size
 * recorded in Start.
 */
#include "game/screens/TextSymbolProcessing.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"

namespace kesh {

namespace {

// Works in code points so that one index is one character; in UTF-8 a full-width mark takes three
// bytes.
std::u32string ToU32(const std::string& text) {
    std::u32string out;
    for (std::uint32_t cp : DecodeUtf8(text)) out += static_cast<char32_t>(cp);
    return out;
}

std::string ToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) out += EncodeUtf8(c);
    return out;
}

// Moves the break before the mark at `s` one character earlier; false when there is no room.
bool MoveBreak(std::u32string& text, int s) {
    // An existing break is moved: in "ab\n,c" with s = 3 it is erased at 2 and put back at 1,
    // giving "a\nb,c". With s = 1 there is no character before the break to take down.
    if (text[static_cast<size_t>(s - 1)] == U'\n') {
        if (s - 2 < 0) return false;
        text.erase(static_cast<size_t>(s - 1), 1);
        text.insert(static_cast<size_t>(s - 2), 1, U'\n');
    } else {
        // The line was wrapped by the layout, so a real break is added: "abc,d" with s = 3 becomes
        // "ab\nc,d".
        text.insert(static_cast<size_t>(s - 1), 1, U'\n');
    }
    return true;
}

}  // namespace

// Only the outermost pair of brackets is stripped, so brackets listed as members still count.
// Members are compared character by character, so the two-character dash member forbids a single
// dash too, and "|" is only ever a separator.
bool TextSymbolProcessing::IsForbiddenLineStart(char32_t c) const {
    std::u32string members = ToU32(strRegex1);
    if (members.size() >= 2 && members.front() == U'(' && members.back() == U')') members = members.substr(1, members.size() - 2);
    for (char32_t m : members)
        if (m != U'|' && m == c) return true;
    return false;
}

LineStartChange TextSymbolProcessing::Walk(std::u32string& text, const std::vector<int>& lineStarts, bool textMesh,
                                           bool* trailingBreakRemoved) const {
    const int length = static_cast<int>(text.size());
    for (size_t line = 1; line < lineStarts.size(); ++line) {
        const int s = lineStarts[line];
        // For a text mesh, a start equal to the length is out of range too; for a plain text it
        // means an empty last line and is handled below.
        if (s <= 0 || s > length || (textMesh && s == length)) return LineStartChange::OutOfRange;
        const bool last = line + 1 == lineStarts.size();
        // In a text mesh, a last line beginning with a mark is also handled here: the "\n" before
        // it is removed, or, if there is none, the caller enlarges the font to make the text wrap
        // differently.
        if (s == length || (textMesh && last && IsForbiddenLineStart(text[static_cast<size_t>(s)]))) {
            bool removed = text[static_cast<size_t>(s - 1)] == U'\n';
            if (removed) text.erase(static_cast<size_t>(s - 1), 1);
            if (trailingBreakRemoved) *trailingBreakRemoved = removed;
            return LineStartChange::TrailingBreak;
        }
        // When MoveBreak has no room, the walk goes on to the next line.
        if (IsForbiddenLineStart(text[static_cast<size_t>(s)]) && MoveBreak(text, s)) return LineStartChange::BreakMoved;
    }
    return LineStartChange::None;
}

// Layout records give byte offsets while Walk needs code-point indices. For a three-byte mark
// followed by "a", byte 3 maps to index 1.
std::vector<int> TextSymbolProcessing::LineStarts(const TextInfo& info, const std::string& source) {
    // Code-point index of every byte offset that starts a code point.
    std::vector<int> atByte(source.size() + 1, 0);
    std::vector<std::uint32_t> points = DecodeUtf8(source);
    size_t byte = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        atByte[byte] = static_cast<int>(i);
        byte += EncodeUtf8(points[i]).size();
    }
    std::vector<int> starts;
    for (const TextLineInfo& line : info.lineInfo) {
        int first = line.firstCharacterIndex;
        if (first >= 0 && first < info.characterCount()) {
            auto offset = static_cast<size_t>(info.characterInfo[static_cast<size_t>(first)].index);
            starts.push_back(offset < atByte.size() ? atByte[offset] : static_cast<int>(points.size()));
        } else {
            // A line without a character of its own starts at the end of the text, which Walk
            // reads as an empty last line for plain text.
            starts.push_back(static_cast<int>(points.size()));
        }
    }
    return starts;
}

// Records the size that later restores and the shrinking step measure against; a Text takes
// precedence over a text mesh.
void TextSymbolProcessing::Start() {
    if (auto* text = gameObject()->GetComponent<Text>()) {
        defaultSize = static_cast<float>(text->fontSize);
        hasDefault = true;
    } else if (auto* mesh = gameObject()->GetComponent<TextMeshLabel>()) {
        defaultSize = mesh->settings.fontSize;
        hasDefault = true;
    }
}

// Does nothing until Start has recorded a size, as defaultSize may still be 0.
void TextSymbolProcessing::RestoreFontSize(Text* textComponent) const {
    if (textComponent && hasDefault) {
        textComponent->fontSize = static_cast<int>(defaultSize);
        textComponent->SetAllDirty();
    }
}

void TextSymbolProcessing::RestoreFontSize(TextMeshLabel* textComponent) const {
    if (textComponent && hasDefault) {
        textComponent->settings.fontSize = defaultSize;
        textComponent->SetAllDirty();
    }
}

void TextSymbolProcessing::SetTextColorAlpha(TextMeshLabel* textComponent, float alpha) {
    if (textComponent) textComponent->settings.color.a = alpha;
}

Routine TextSymbolProcessing::SymbolProcess(Ptr<Text> textComponent, std::string textStr, bool canRestFontSize) {
    if (!textComponent) co_return;
    std::erase(textStr, '\r');
    textComponent->SetText(textStr);
    if (canRestFontSize) RestoreFontSize(textComponent.get());
    // Waits a frame before reading the layout; the component may be destroyed meanwhile, hence the
    // second check.
    co_await NextFrame{};
    Text* text = textComponent.get();
    if (!text) co_return;
    TextInfo info = text->GenerateTextInfo();
    textLineInfo = info.lineInfo;
    textSB = text->GetText();
    std::u32string built = ToU32(textSB);
    bool removed = false;
    LineStartChange change = Walk(built, LineStarts(info, textSB), false, &removed);
    if (change == LineStartChange::None || change == LineStartChange::OutOfRange) co_return;
    if (change == LineStartChange::TrailingBreak) {
        // With no "\n" to remove, a larger font changes the wrapping. After a removal the size
        // steps back, but only while above the default: 22 returns to 20 for a default of 20, and
        // 20 stays.
        if (!removed)
            text->fontSize += 2;
        else if (static_cast<float>(text->fontSize) > defaultSize)
            text->fontSize -= 2;
        text->SetAllDirty();
    }
    textSB = ToUtf8(built);
    // The corrected text reaches the component at the start of this next pass; false keeps the
    // font size just chosen.
    StartCoroutine(SymbolProcess(textComponent, textSB, false));
}

Routine TextSymbolProcessing::SymbolProcess(Ptr<TextMeshLabel> textComponent, std::string textStr, std::function<void()> callback,
                                            bool canRest) {
    if (!textComponent) co_return;
    textSB = textStr;
    if (canRest) RestoreFontSize(textComponent.get());
    textComponent->SetText(textStr);
    textComponent->ForceMeshUpdate(false);
    TextInfo info = textComponent->textInfo;
    // Hides the text while passes are still changing it; the alpha returns to 1 only in the pass
    // that ends the work.
    SetTextColorAlpha(textComponent.get(), 0);
    while (textComponent && !(textComponent->enabled() && textComponent->gameObject()->activeInHierarchy())) co_await NextFrame{};
    co_await NextFrame{};
    TextMeshLabel* text = textComponent.get();
    if (!text) co_return;
    std::u32string built = ToU32(textStr);
    bool removed = false;
    LineStartChange change = Walk(built, LineStarts(info, textStr), true, &removed);
    if (change == LineStartChange::OutOfRange) Debug::LogError("firstCharacterIndex 越界");
    if (change == LineStartChange::BreakMoved || change == LineStartChange::TrailingBreak) {
        if (change == LineStartChange::TrailingBreak) {
            if (!removed)
                text->settings.fontSize += 1;
            else if (text->settings.fontSize > defaultSize)
                text->settings.fontSize -= 1;
        }
        textSB = ToUtf8(built);
        // Stops every coroutine on this component before the next pass, so a single pass is left
        // running.
        StopAllCoroutines();
        // The callback is handed on, so it runs once, after the final pass. If the text component
        // has gone, the routine ends without calling it.
        StartCoroutine(SymbolProcess(textComponent, textSB, std::move(callback), false));
        co_return;
    }
    // An out-of-range result also ends here, so the text is shown even when the walk could not
    // finish.
    SetTextColorAlpha(text, 1);
    text->SetText(textStr);
    text->ForceMeshUpdate();
    if (callback) callback();
}

void AutoTextSymbolProcessing::Awake() { _text = gameObject()->GetComponent<Text>(); }

// Compares with the last text seen, so an unchanged text costs no layout pass. The font size is
// not restored, but the inherited Start still records the default used for shrinking.
void AutoTextSymbolProcessing::Update() {
    if (!_text || _text->GetText() == defString) return;
    StartCoroutine(SymbolProcess(_text, _text->GetText(), false));
    defString = _text->GetText();
}

}  // namespace kesh

KESH_TYPE(kesh::TextSymbolProcessing) { KESH_FIELDS(kesh::TextSymbolProcessing, strRegex1, defaultSize); }

KESH_TYPE(kesh::AutoTextSymbolProcessing) { KESH_FIELDS(kesh::AutoTextSymbolProcessing, _text); }
