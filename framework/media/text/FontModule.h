#pragma once
// FontModule: the fonts per language (the Chinese texts use other faces than the Latin ones) for
// UI texts; FontModuleForPro adds the text-mesh fonts, each with its material presets, that
// text-mesh labels take together with a size and line spacing.

#include <map>
#include <vector>

#include "engine/core/Record.h"
#include "engine/core/RunState.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "engine/text/TextMeshLabel.h"
#include "engine/ui/Text.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/localisation/LanguageId.h"

namespace kesh {

// One language's font of the UI texts.
class FontData : public Record {
    KESH_OBJECT(FontData, Record)
public:
    LanguageId languageId = LanguageId::None;
    Ptr<Font> font;
};

// A text-mesh font with the materials it may be drawn with.
class FontAssetData : public Record {
    KESH_OBJECT(FontAssetData, Record)
public:
    Ptr<Font> asset;
    std::vector<Ptr<Material>> materialPreset;
};

// One language's text-mesh fonts, picked by index.
class FontDataForPro : public Record {
    KESH_OBJECT(FontDataForPro, Record)
public:
    LanguageId id = LanguageId::None;
    std::vector<FontAssetData> datas;
};

class FontModule : public KeshModule {
    KESH_OBJECT(FontModule, KeshModule)
public:
    using FontData = kesh::FontData;

    // Used for languages without an entry of their own.
    FontData defaultFontData;
    std::vector<FontData> otherFontDatas;
    // Built from otherFontDatas when the module initialises.
    std::map<LanguageId, FontData> fontDatas;

    // The module that initialised last; null before any did (or once it is gone).
    static FontModule* Instance() { return instance().get(); }

    // Fills fontDatas from otherFontDatas in order; a language met again logs "Font重复!" and the
    // first entry stays.
    void InitFontData();
    const FontData& GetFontData(LanguageId language) const;
    Font* GetFontByLanguage(LanguageId language) const { return GetFontData(language).font.get(); }

    // Gives the text the language's font when there is one and it differs; nothing without an
    // initialised module.
    static void VerifyFont(Text* text, LanguageId language);

protected:
    void OnInitHandle() override;

    static Ptr<FontModule>& instance() { return Run().instance; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<FontModule> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class FontModuleForPro : public FontModule {
    KESH_OBJECT(FontModuleForPro, FontModule)
public:
    std::vector<FontDataForPro> proFonts;

    // Of the first entry for the language, the font at `index` (the last one past the end); none
    // when no entry has the language or it lists no font.
    const FontAssetData* GetFontByLanguage(LanguageId language, int index) const;

    // Gives a text-mesh label the language's font, the size and line spacing unless they are -1,
    // and the font's material at `materialIndex` (the last one past the end). Nothing without an
    // initialised FontModuleForPro or without a font for the language.
    static void VerifyFont(TextMeshLabel* label, int index, int materialIndex, float fontSize, float lineSpacing, LanguageId language);
    // The same for a text-mesh label of the UI, which draws without a material of its own.
    static void VerifyFont(TextMeshLabelUI* label, int index, int materialIndex, float fontSize, float lineSpacing, LanguageId language);

private:
    // The initialised module's font for the language, when the module is a FontModuleForPro.
    static const FontAssetData* FindFont(LanguageId language, int index);
    // The preset at `materialIndex` (the last past the end); logs "font mat: null" when absent.
    static Material* PickMaterial(const FontAssetData& data, int materialIndex);
};

}  // namespace kesh
