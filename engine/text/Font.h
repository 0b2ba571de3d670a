#pragma once
// Font: a font face (a TTF/OTF/TTC file) with fallback faces for characters it lacks, drawn
// through SDL2_ttf into glyph atlases per size and style. Resources: "Fonts/NAME" reads a .ttf,
// .otf or .ttc under Resources, or NAME.font.json {"file": path, "fallbacks": [paths or font names]};
// a path that is not found there is looked up among the system fonts. The bundled default is a
// Latin face (DejaVu Sans) with a CJK fallback (WenQuanYi Micro Hei).

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace kesh {

struct GlyphMetrics {
    bool found = false;
    float advance = 0;
    // Bitmap box relative to the pen on the baseline, y up, in pixels at the atlas size.
    float left = 0, bottom = 0, width = 0, height = 0;
    Texture2D* atlas = nullptr;
    Vector2 uv[4];  // bottom-left, top-left, top-right, bottom-right
};

class Font : public Asset {
    KESH_OBJECT(Font, Asset)
public:
    Font();
    ~Font() override;

    // A font over font files (full paths), the first is the primary face.
    static std::unique_ptr<Font> FromFiles(const std::vector<std::string>& files);
    // The bundled Latin face with the CJK fallback.
    static Font* Default();
    // The file of a system font by file name ("DejaVuSans.ttf") or family ("DejaVu Sans"), or empty.
    static std::string FindSystemFont(const std::string& name);

    const std::vector<std::string>& Files() const { return files; }
    // Which face draws `codepoint`: 0 primary, 1.. fallbacks, -1 none.
    int FaceFor(std::uint32_t codepoint) const;
    std::string FaceName(int face) const;

    // Metrics at `pixelSize` (glyphs are rasterised at that size rounded, cached).
    float Ascender(int face, float pixelSize) const;
    float Descender(int face, float pixelSize) const;  // negative, below the baseline
    float LineHeight(int face, float pixelSize) const;
    GlyphMetrics Glyph(int face, std::uint32_t codepoint, float pixelSize, bool bold) const;
    float Kerning(int face, std::uint32_t a, std::uint32_t b, float pixelSize) const;

private:
    friend struct EngineAccess;
    // closes every open face (engine shutdown).
    static void Internal_CloseAll();

private:
    struct Impl;
    std::vector<std::string> files;
    std::unique_ptr<Impl> impl;
};

}  // namespace kesh
