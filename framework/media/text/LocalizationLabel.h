#pragma once
// LocalizationLabel: shows the text of its localisation id on whatever text component its object
// carries (UI text, ruby label, text-mesh label, tried in that order), optionally converting the
// authors' tags, and gives it the current language's font, size and line spacing.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Record.h"
#include "engine/text/TextMeshLabel.h"
#include "engine/ui/Text.h"
#include "framework/core/localisation/LocalizeTarget.h"

namespace kesh {

// A per-language text-mesh size and line spacing.
class FontSizeData : public Record {
    KESH_OBJECT(FontSizeData, Record)
public:
    LanguageId id = LanguageId::Chinese;
    float size = 48;
    float lineSpacing = 0;
};

class LocalizationLabel : public LocalizeKeyTarget {
    KESH_OBJECT(LocalizationLabel, LocalizeKeyTarget)
public:
    bool useRichTag = false;
    // Found on the same object on first use when not set.
    Ptr<Text> label;
    Ptr<RubyTextMeshLabel> ruby_text;
    Ptr<TextMeshLabel> tmp_Text;
    // Per-language size and line spacing for the text-mesh kinds.
    std::vector<FontSizeData> fontDatas;
    // Authored values that no operation reads.
    HorizontalAlignment defualtHorizontalAlignment = HorizontalAlignment::Left;
    bool _initAlignment = false;
    // The ruby top-margin correction has been applied (once per label).
    bool rubyTopOffsetFixed = false;

    // Shows the text of `id`; `key` stays, so the next language change shows the key's text again.
    void ChangeLocalization(const std::string& id);
    void ChangeText(std::string text);
    // The text of the first present component in the order UI text, ruby label, text-mesh label.
    std::string CurrentText();
    // Size and line spacing of the language's entry (ChineseTraditional reads the Chinese one);
    // (-1, -1) when there is none.
    std::pair<float, float> GetFontData(LanguageId language) const;

    Text* Label();
    RubyTextMeshLabel* RubyText();
    // A plain or ruby text-mesh label of the world, else one of the UI.
    TextMeshLabel* TmpText();
    TextMeshLabelUI* TmpTextUI();

protected:
    void OnDoLocalizeHandle(const std::optional<std::string>& primary, const std::optional<std::string>& secondary) override;

private:
    Ptr<TextMeshLabelUI> tmp_TextUI;
};

}  // namespace kesh
