#pragma once
// TextAdaption: applies a per-language font size and line spacing once, when it first runs;
// later language changes are not followed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/text/TextMeshLabel.h"
#include "engine/ui/Text.h"
#include "framework/core/localisation/LanguageId.h"

namespace kesh {

class TMPFontData : public Record {
    KESH_OBJECT(TMPFontData, Record)
public:
    LanguageId id = LanguageId::None;
    int fontSize = 0;
    float line = 0;
};

class TextAdaption : public MonoBehaviour {
    KESH_OBJECT(TextAdaption, MonoBehaviour)
public:
    std::vector<TMPFontData> fonts;
    // Found on the same object on first use when not set.
    Ptr<Text> label;
    Ptr<TextMeshLabel> tmp_Text;

    void Start() override;

    // A UI text gets the size and its language's font (not the line spacing); else a text-mesh
    // label gets the size and the line spacing.
    void ChangeText(int fontSize, float lineSpacing);
    LanguageId CurrentLanguage() const;

    Text* Label();
    TextMeshLabel* TmpText();
};

}  // namespace kesh
