#pragma once
// The line-start rule: no line of a wrapped text begins with one of the marks of `strRegex1`.
// When one does, the break moves one character earlier (the last character of the line before
// goes down with the mark) and the text is laid out again; an empty last line made by a trailing
// "\n" is removed instead, nudging the font size. AutoTextSymbolProcessing applies the rule to its
// plain text whenever the text changes.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextMeshLabel.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace kesh {

// What one walk over a layout's lines did to the text.
enum class LineStartChange {
    None,           // no line needed a change
    BreakMoved,     // a break moved one character earlier
    TrailingBreak,  // an empty last line: its "\n" removed (when there was one)
    OutOfRange,     // a line record's first index fell outside the text
};

class TextSymbolProcessing : public MonoBehaviour {
    KESH_OBJECT(TextSymbolProcessing, MonoBehaviour)
public:
    std::string strRegex1 = "(！|？|，|。|《|》|）|(|)|：|“|‘|、|；|+|-|·|#|￥|；|”|【|】|——|<|>|!|,|.|)";
    std::string textSB;
    std::vector<TextLineInfo> textLineInfo;
    float defaultSize = 0;
    bool hasDefault = false;

    // Whether the code point occurs in one of the members of `strRegex1`.
    bool IsForbiddenLineStart(char32_t c) const;
    // One walk over the lines (the code-point index each line starts at, the first line included)
    // of `text`; changes `text` as the rule says. `trailingBreakRemoved` tells, for TrailingBreak,
    // whether there was a "\n" to remove.
    LineStartChange Walk(std::u32string& text, const std::vector<int>& lineStarts, bool textMesh,
                         bool* trailingBreakRemoved = nullptr) const;

    // For a plain text: the rule applied frame by frame until no line changes.
    Routine SymbolProcess(Ptr<Text> textComponent, std::string textStr, bool canRestFontSize);
    // For a world-space text-mesh text: kept invisible while it runs; `callback` when done.
    Routine SymbolProcess(Ptr<TextMeshLabel> textComponent, std::string textStr, std::function<void()> callback, bool canRest);
    void RestoreFontSize(Text* textComponent) const;
    void RestoreFontSize(TextMeshLabel* textComponent) const;
    static void SetTextColorAlpha(TextMeshLabel* textComponent, float alpha);

    // The code-point index each line of a layout starts at.
    static std::vector<int> LineStarts(const TextInfo& info, const std::string& source);

    void Start() override;
};

class AutoTextSymbolProcessing : public TextSymbolProcessing {
    KESH_OBJECT(AutoTextSymbolProcessing, TextSymbolProcessing)
public:
    Ptr<Text> _text;
    std::string defString;

    void Awake() override;
    void Update() override;
};

}  // namespace kesh
