#pragma once
// Bytes as a font: as a font file ("Fonts/Face.ttf") and as a font description
// ("Fonts/Desc.font.json", which may name the face file beside it), each loaded from a folder laid
// out like the resource folder, then asked for metrics, glyphs and kerning of a few characters.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/text/Font.h"

namespace kesh::fuzz {

inline void AskFont(Font& font) {
    for (std::uint32_t c : {std::uint32_t('A'), std::uint32_t('V'), std::uint32_t(0x4E2D), std::uint32_t(0x1F600)}) {
        int face = font.FaceFor(c);
        if (face < 0) continue;
        (void)font.FaceName(face);
        (void)font.Ascender(face, 16);
        (void)font.Descender(face, 16);
        (void)font.LineHeight(face, 16);
        (void)font.Glyph(face, c, 16, false);
        (void)font.Glyph(face, c, 24.5f, true);
        (void)font.Kerning(face, 'A', c, 16);
    }
}

// `folder` is laid out like the resource folder; both files are written there. True when either loaded.
inline bool LoadFontBytes(const std::filesystem::path& folder, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(folder / "Fonts", ec);
    std::ofstream(folder / "Fonts/Face.ttf", std::ios::binary | std::ios::trunc) << bytes;
    std::ofstream(folder / "Fonts/Desc.font.json", std::ios::binary | std::ios::trunc) << bytes;
    bool loaded = false;
    for (const char* path : {"Fonts/Face", "Fonts/Desc"}) {
        std::unique_ptr<Object> owned;
        auto* font = dynamic_cast<Font*>(Resources::LoadFrom(folder.string(), path, Font::StaticType(), owned));
        if (!font) continue;
        loaded = true;
        AskFont(*font);
    }
    return loaded;
}

}  // namespace kesh::fuzz
