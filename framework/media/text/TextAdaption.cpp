/*
 * Sets a text's size for the current language at start. Start looks for the language's entry and
 * hands its values to ChangeText, which prefers a UI text over a text-mesh label. Without a
 * matching entry the component keeps its authored look.
 */
#include "framework/media/text/TextAdaption.h"

#include "framework/core/localisation/LocalizationManager.h"
#include "framework/media/text/FontModule.h"

namespace kesh {

Text* TextAdaption::Label() {
    if (!label) label = Ptr<Text>(GetComponent<Text>());
    return label.get();
}

TextMeshLabel* TextAdaption::TmpText() {
    if (!tmp_Text) tmp_Text = Ptr<TextMeshLabel>(GetComponent<TextMeshLabel>());
    return tmp_Text.get();
}

LanguageId TextAdaption::CurrentLanguage() const { return LocalizationManager::CurrentLanguage(); }

void TextAdaption::Start() {
    LanguageId language = CurrentLanguage();
    for (const TMPFontData& font : fonts) {
        // The first entry for the language wins; later duplicates are not read.
        if (font.id != language) continue;
        ChangeText(font.fontSize, font.line);
        return;
    }
}

void TextAdaption::ChangeText(int fontSize, float lineSpacing) {
    if (Text* ui = Label()) {
        ui->fontSize = fontSize;
        // Needed even though VerifyFont follows, because that marks the text dirty only when the
        // font itself changes.
        ui->SetAllDirty();
        FontModule::VerifyFont(ui, CurrentLanguage());
        return;
    }
    if (TextMeshLabel* mesh = TmpText()) {
        mesh->settings.fontSize = static_cast<float>(fontSize);
        mesh->settings.lineSpacing = lineSpacing;
        mesh->SetAllDirty();
    }
}

}  // namespace kesh

KESH_TYPE(kesh::TMPFontData) { KESH_FIELDS(kesh::TMPFontData, id, fontSize, line); }
KESH_TYPE(kesh::TextAdaption) { KESH_FIELDS(kesh::TextAdaption, fonts, label, tmp_Text); }
