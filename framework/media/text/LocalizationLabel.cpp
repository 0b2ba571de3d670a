/*
 * Puts localised text on the one text component that the object carries. Both a language change
 * and ChangeLocalization end in ChangeText, which converts tags if asked, then takes the first
 * component found and stops there. The component getters fill their fields on first use, and
 * CurrentText asks them in the same order, so it reads back from the component that ChangeText
 * wrote to.
 */
#include "framework/media/text/LocalizationLabel.h"

#include "framework/core/localisation/richtags/RichTagManager.h"
#include "framework/core/localisation/richtags/RichTagSettings.h"
#include "framework/media/text/FontModule.h"

namespace kesh {

namespace {

// The field when set, else the component of that kind on the object, kept in the field.
template <class T>
T* Lookup(Ptr<T>& field, const GameObject* go) {
    // Only a found component is remembered; while there is none, each call searches the object
    // again.
    if (!field) field = Ptr<T>(go->GetComponent<T>());
    return field.get();
}

}  // namespace

Text* LocalizationLabel::Label() { return Lookup(label, gameObject()); }
RubyTextMeshLabel* LocalizationLabel::RubyText() { return Lookup(ruby_text, gameObject()); }
TextMeshLabel* LocalizationLabel::TmpText() { return Lookup(tmp_Text, gameObject()); }
TextMeshLabelUI* LocalizationLabel::TmpTextUI() { return Lookup(tmp_TextUI, gameObject()); }

void LocalizationLabel::OnDoLocalizeHandle(const std::optional<std::string>& primary, const std::optional<std::string>&) {
    // A missing translation shows as empty text rather than leaving the previous language's text
    // in place.
    ChangeText(primary.value_or(""));
}

void LocalizationLabel::ChangeLocalization(const std::string& id) { ChangeText(GetLocalizeText(id).value_or("")); }

void LocalizationLabel::ChangeText(std::string text) {
    LanguageId language = LocalizationManager::CurrentLanguage();
    // Done ahead of the branches so that every kind of component gets the converted text.
    if (useRichTag) text = RichTagManager::CovertText(text);
    if (Text* ui = Label()) {
        ui->SetText(text);
        FontModule::VerifyFont(ui, language);
        // UI texts take only the font; the sizes in fontDatas are for the text-mesh kinds.
        return;
    }
    auto [size, spacing] = GetFontData(language);
    // Tested before the plain label because TmpText can also find a ruby label, and that branch
    // would skip the margin correction below.
    if (RubyTextMeshLabel* ruby = RubyText()) {
        FontModuleForPro::VerifyFont(ruby, 0, 0, size, spacing, language);
        ruby->SetText(text);
        bool chinese = language == LanguageId::Chinese || language == LanguageId::ChineseTraditional;
        // Ruby markup only appears in the Chinese texts; the label is raised once to make room.
        if (chinese && !rubyTopOffsetFixed) {
            // With a top margin of 0 and a ruby offset of 12 the margin becomes -12. Without the
            // flag each further text change would subtract another 12.
            ruby->settings.margins.y -= ruby->settings.rubyOffset;
            ruby->SetAllDirty();
            rubyTopOffsetFixed = true;
        }
        return;
    }
    if (TextMeshLabel* mesh = TmpText()) {
        FontModuleForPro::VerifyFont(mesh, 0, 0, size, spacing, language);
        mesh->SetText(text);
        return;
    }
    if (TextMeshLabelUI* meshUI = TmpTextUI()) {
        FontModuleForPro::VerifyFont(meshUI, 0, 0, size, spacing, language);
        meshUI->SetText(text);
    }
}

std::string LocalizationLabel::CurrentText() {
    if (Text* ui = Label()) return ui->GetText();
    if (RubyTextMeshLabel* ruby = RubyText()) return ruby->GetText();
    if (TextMeshLabel* mesh = TmpText()) return mesh->GetText();
    if (TextMeshLabelUI* meshUI = TmpTextUI()) return meshUI->GetText();
    return {};
}

std::pair<float, float> LocalizationLabel::GetFontData(LanguageId language) const {
    // Both Chinese variants share one entry, so an entry listed under ChineseTraditional is never
    // matched.
    LanguageId wanted = language == LanguageId::ChineseTraditional ? LanguageId::Chinese : language;
    for (const FontSizeData& data : fontDatas)
        if (data.id == wanted) return {data.size, data.lineSpacing};
    // VerifyFont reads -1 as "leave unchanged", so the label keeps its authored size and spacing.
    return {-1.f, -1.f};
}

}  // namespace kesh

KESH_TYPE(kesh::FontSizeData) { KESH_FIELDS(kesh::FontSizeData, id, size, lineSpacing); }
KESH_TYPE(kesh::LocalizationLabel) {
    using L = kesh::LocalizationLabel;
    KESH_FIELDS(L, useRichTag, label, ruby_text, tmp_Text, fontDatas, defualtHorizontalAlignment, _initAlignment, rubyTopOffsetFixed);
    t.Method("ChangeLocalization", &L::ChangeLocalization);
}
