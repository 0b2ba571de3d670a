/*
 * Chooses fonts by language and puts them on labels. Initialising a module publishes it as the
 * shared instance and indexes its authored list by language; the static VerifyFont calls then work
 * through that instance, so they do nothing before it exists. UI texts fall back to a default
 * font, while the text-mesh lookups return null and leave the label untouched.
 */
#include "framework/media/text/FontModule.h"

#include "engine/core/Debug.h"

namespace kesh {

void FontModule::OnInitHandle() {
    KeshModule::OnInitHandle();
    instance() = Ptr<FontModule>(this);
    InitFontData();
}

void FontModule::InitFontData() {
    for (const FontData& data : otherFontDatas) {
        if (fontDatas.count(data.languageId)) {
            Debug::LogError("Font重复!", this);
            continue;
        }
        fontDatas.emplace(data.languageId, data);
    }
}

const FontData& FontModule::GetFontData(LanguageId language) const {
    auto found = fontDatas.find(language);
    // The reference points into this module, either at a map entry or at the default, so it must
    // not outlive the module.
    return found != fontDatas.end() ? found->second : defaultFontData;
}

void FontModule::VerifyFont(Text* text, LanguageId language) {
    FontModule* module = Instance();
    if (!module || !text) return;
    Font* font = module->GetFontByLanguage(language);
    // Comparing first spares the text a rebuild when it already has the font. A language without a
    // font leaves the text as it is.
    if (font && font != text->font.get()) {
        text->font = Ptr<Font>(font);
        text->SetAllDirty();
    }
}

const FontAssetData* FontModuleForPro::GetFontByLanguage(LanguageId language, int index) const {
    for (const FontDataForPro& entry : proFonts) {
        if (entry.id != language) continue;
        // An empty entry ends the search even if a later one has the same language. This check
        // also keeps size() - 1 below from wrapping around.
        if (entry.datas.empty()) return nullptr;
        // With three fonts, index 5 gives the last one (2) and index -1 gives the first (0).
        size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), entry.datas.size() - 1);
        return &entry.datas[at];
    }
    return nullptr;
}

const FontAssetData* FontModuleForPro::FindFont(LanguageId language, int index) {
    // Null as well when the module that initialised last is a plain FontModule.
    auto* module = dynamic_cast<FontModuleForPro*>(Instance());
    if (!module) return nullptr;
    const FontAssetData* data = module->GetFontByLanguage(language, index);
    // An entry whose asset is unset counts as no font, so callers can assign the asset without
    // checking it.
    return data && data->asset ? data : nullptr;
}

Material* FontModuleForPro::PickMaterial(const FontAssetData& data, int materialIndex) {
    Material* material = nullptr;
    if (!data.materialPreset.empty()) {
        size_t at = materialIndex < 0 ? 0 : std::min(static_cast<size_t>(materialIndex), data.materialPreset.size() - 1);
        material = data.materialPreset[at].get();
    }
    // Reached for an empty preset list and also for a preset slot that holds no material.
    if (!material) Debug::Log("font mat: null");
    return material;
}

void FontModuleForPro::VerifyFont(TextMeshLabel* label, int index, int materialIndex, float fontSize, float lineSpacing,
                                  LanguageId language) {
    const FontAssetData* data = label ? FindFont(language, index) : nullptr;
    if (!data) return;
    label->settings.font = data->asset;
    // -1 means keep the label's own value; LocalizationLabel::GetFontData returns it for languages
    // without an entry.
    if (fontSize != -1) label->settings.fontSize = fontSize;
    if (lineSpacing != -1) label->settings.lineSpacing = lineSpacing;
    label->SetMaterial(PickMaterial(*data, materialIndex));
    label->SetAllDirty();
}

void FontModuleForPro::VerifyFont(TextMeshLabelUI* label, int index, int materialIndex, float fontSize, float lineSpacing,
                                  LanguageId language) {
    const FontAssetData* data = label ? FindFont(language, index) : nullptr;
    if (!data) return;
    label->font = data->asset;
    if (fontSize != -1) label->settings.fontSize = fontSize;
    if (lineSpacing != -1) label->settings.lineSpacing = lineSpacing;
    PickMaterial(*data, materialIndex);
    label->SetAllDirty();
}

}  // namespace kesh

KESH_TYPE(kesh::FontData) { KESH_FIELDS(kesh::FontData, languageId, font); }
KESH_TYPE(kesh::FontAssetData) { KESH_FIELDS(kesh::FontAssetData, asset, materialPreset); }
KESH_TYPE(kesh::FontDataForPro) { KESH_FIELDS(kesh::FontDataForPro, id, datas); }
KESH_TYPE(kesh::FontModule) { KESH_FIELDS(kesh::FontModule, defaultFontData, otherFontDatas); }
KESH_TYPE(kesh::FontModuleForPro) { KESH_FIELDS(kesh::FontModuleForPro, proFonts); }
