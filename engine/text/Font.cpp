/*
 * Rasterizes glyphs through SDL_ttf on first use, packs them into atlas textures and returns
 * metrics scaled to the requested size. A font is an ordered list of files: FaceFor picks a face
 * index for a character, and that index is then passed to the metric and glyph calls. Open
 * handles, glyphs and atlases are cached per font and can be dropped for all live fonts at once,
 * after which the next call reopens what it needs. Fonts come from font files or from a JSON
 * description naming a primary file and fallbacks.
 */
#include "engine/text/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>

#include "engine/core/ConfinedPath.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"

KESH_TYPE(kesh::Font) {}

namespace fs = std::filesystem;

namespace kesh {

namespace {
constexpr int AtlasSize = 1024;

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("text: cannot start the font library: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Glyph images packed in rows into atlas textures.
struct Atlas {
    // Held by pointer so that the texture stays put when the atlas list grows; cached glyphs keep
    // its address.
    std::unique_ptr<Texture2D> texture;
    // The next free cell, counted from the atlas's top left, and the tallest cell in the current
    // row, border included.
    int x = 0, y = 0, rowHeight = 0;
};

// Never destroyed: fonts held by statics outlive the list otherwise.
std::vector<Font*>& LiveFonts() {
    static auto* fonts = new std::vector<Font*>();
    return *fonts;
}
}  // namespace

struct Font::Impl {
    struct Face {
        std::string file;
        std::map<std::pair<int, bool>, TTF_Font*> sizes;  // (pixel size, bold)
    };
    // Runs parallel to Font::files, so one face index serves both; FromFiles appends to the two
    // together.
    std::vector<Face> faces;
    // Keyed by face, code point, raster size and bold. The values are stored at raster size,
    // before scaling.
    std::map<std::tuple<int, std::uint32_t, int, bool>, GlyphMetrics> glyphs;
    std::vector<Atlas> atlases;

    ~Impl() { Close(); }
    // Keeps the face list, so Open can load the files again later. Glyphs go together with the
    // atlases because they point into them; metrics handed out earlier must not be used for
    // drawing afterwards.
    void Close() {
        for (auto& f : faces) {
            for (auto& [k, font] : f.sizes)
                if (font && TTF_WasInit()) TTF_CloseFont(font);
            f.sizes.clear();
        }
        glyphs.clear();
        atlases.clear();
    }

    TTF_Font* Open(int face, int px, bool bold) {
        if (face < 0 || face >= static_cast<int>(faces.size()) || !EnsureTtf()) return nullptr;
        auto& f = faces[static_cast<size_t>(face)];
        // Bold is part of the key because the style is set on the handle itself; a shared handle
        // would change the regular metrics too.
        auto key = std::make_pair(px, bold);
        if (auto it = f.sizes.find(key); it != f.sizes.end()) return it->second;
        TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), px, 0);
        if (!font)
            Debug::LogError("text: cannot open font " + f.file + ": " + TTF_GetError());
        else if (bold)
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        // A failed open is stored as null too, so the error is logged once per size and style
        // rather than at every lookup.
        f.sizes[key] = font;
        return font;
    }

    // Copies a glyph image into an atlas; returns the atlas and the image's top-left pixel.
    Texture2D* Pack(SDL_Surface* s, int& outX, int& outY) {
        // Each image gets a one-pixel border on all sides, which keeps neighbouring glyphs apart.
        // The largest image that fits is therefore 1022 pixels wide or high.
        if (s->w + 2 > AtlasSize || s->h + 2 > AtlasSize) return nullptr;
        if (atlases.empty() || atlases.back().y + std::max(atlases.back().rowHeight, s->h + 2) > AtlasSize) {
            Atlas a;
            a.texture = std::make_unique<Texture2D>(AtlasSize, AtlasSize);
            a.texture->name = "glyph atlas";
            atlases.push_back(std::move(a));
        }
        Atlas* a = &atlases.back();
        if (a->x + s->w + 2 > AtlasSize) {
            a->x = 0;
            a->y += a->rowHeight;
            a->rowHeight = 0;
            // The earlier check looked at the current row only. With a row at y 980 of height 30,
            // a 40-pixel cell passes there (1020), but after wrapping it would start at 1010 and
            // end at 1050, so it needs a new atlas.
            if (a->y + s->h + 2 > AtlasSize) {
                Atlas next;
                next.texture = std::make_unique<Texture2D>(AtlasSize, AtlasSize);
                atlases.push_back(std::move(next));
                // push_back may have moved the list, so the pointer is taken again.
                a = &atlases.back();
            }
        }
        outX = a->x + 1;
        outY = a->y + 1;
        // The texture's rows count from the bottom; the atlas is filled from its top.
        std::vector<Color32> px(static_cast<size_t>(s->w) * s->h);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
                // Only the alpha byte is kept, on white, so the text colour can be applied when
                // drawing. Image row 0 at outY 1 lands in texture row 1022.
                a->texture->SetPixel(outX + x, AtlasSize - 1 - (outY + y), Color(1, 1, 1, p[3] / 255.f));
            }
        a->texture->Apply();
        a->x += s->w + 2;
        a->rowHeight = std::max(a->rowHeight, s->h + 2);
        return a->texture.get();
    }
};

Font::Font() : impl(std::make_unique<Impl>()) { LiveFonts().push_back(this); }

Font::~Font() { std::erase(LiveFonts(), this); }

std::unique_ptr<Font> Font::FromFiles(const std::vector<std::string>& list) {
    auto font = std::make_unique<Font>();
    for (auto& f : list) {
        // Names that could not be resolved are dropped, and later files move up one index. A list
        // with no usable name still gives a font, one without faces.
        if (f.empty()) continue;
        font->files.push_back(f);
        font->impl->faces.push_back({f, {}});
    }
    if (!font->files.empty()) font->name = fs::path(font->files[0]).stem().string();
    return font;
}

// Tries the known family names first, then an absolute path, then a recursive search for exactly
// that file name. Returns the first match, or an empty string.
std::string Font::FindSystemFont(const std::string& name) {
    static const std::map<std::string, std::string> families{{"DejaVu Sans", "DejaVuSans.ttf"},
                                                             {"DejaVu Sans Bold", "DejaVuSans-Bold.ttf"},
                                                             {"WenQuanYi Micro Hei", "wqy-microhei.ttc"},
                                                             {"DejaVu Serif", "DejaVuSerif.ttf"}};
    std::string file = name;
    if (auto it = families.find(name); it != families.end()) file = it->second;
    std::error_code ec;
    if (fs::path(file).is_absolute() && fs::is_regular_file(file, ec)) return file;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        if (!fs::is_directory(root, ec)) continue;
        for (auto& e : fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec))
            if (e.is_regular_file(ec) && e.path().filename() == file) return e.path().string();
    }
    return {};
}

Font* Font::Default() {
    static Font* font = nullptr;  // lives for the whole process
    if (!font) {
        font = FromFiles({FindSystemFont("DejaVuSans.ttf"), FindSystemFont("wqy-microhei.ttc")}).release();
        font->name = "Default";
        if (font->files.size() < 2) Debug::LogError("text: the bundled fonts (DejaVu Sans, WenQuanYi Micro Hei) are missing");
    }
    return font;
}

// Handles are closed properly only while SDL_ttf is still running, so this belongs before its
// shutdown; after it, they are merely forgotten.
void Font::Internal_CloseAll() {
    for (Font* f : LiveFonts()) f->impl->Close();
}

// The first face that has the character wins, so file order is priority. Size 32 serves only to
// ask about coverage. When no face has it, face 0 is returned and can supply its missing-glyph
// shape; -1 means the font has no files.
int Font::FaceFor(std::uint32_t cp) const {
    for (int i = 0; i < static_cast<int>(files.size()); ++i) {
        TTF_Font* f = impl->Open(i, 32, false);
        if (f && TTF_GlyphIsProvided32(f, cp)) return i;
    }
    return files.empty() ? -1 : 0;
}

std::string Font::FaceName(int face) const {
    return face >= 0 && face < static_cast<int>(files.size()) ? fs::path(files[static_cast<size_t>(face)]).filename().string() : "";
}

namespace {
// Handles exist for whole sizes from 4 to 256 only, and callers scale the result by px / size. A
// request for 18.4 is rasterized at 18 and enlarged by about 1.02; one for 512 uses 256 and
// doubles it.
int RasterSize(float pixelSize) { return std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 256); }
}  // namespace

float Font::Ascender(int face, float px) const {
    int size = RasterSize(px);
    TTF_Font* f = impl->Open(face, size, false);
    // Without a usable face, the fallbacks here and in Descender add up to exactly one px of
    // height, so layout still gets plausible numbers.
    return f ? TTF_FontAscent(f) * px / size : px * 0.8f;
}

float Font::Descender(int face, float px) const {
    int size = RasterSize(px);
    TTF_Font* f = impl->Open(face, size, false);
    // SDL_ttf reports the descent as a negative number below the baseline, and the fallback keeps
    // that sign.
    return f ? TTF_FontDescent(f) * px / size : -px * 0.2f;
}

float Font::LineHeight(int face, float px) const {
    int size = RasterSize(px);
    TTF_Font* f = impl->Open(face, size, false);
    return f ? TTF_FontLineSkip(f) * px / size : px * 1.2f;
}

float Font::Kerning(int face, std::uint32_t a, std::uint32_t b, float px) const {
    int size = RasterSize(px);
    TTF_Font* f = impl->Open(face, size, false);
    return f ? TTF_GetFontKerningSizeGlyphs32(f, a, b) * px / size : 0.f;
}

GlyphMetrics Font::Glyph(int face, std::uint32_t cp, float px, bool bold) const {
    int size = RasterSize(px);
    float scale = px / size;
    auto key = std::make_tuple(face, cp, size, bold);
    auto it = impl->glyphs.find(key);
    // A miss is filled in once, even when the face cannot be opened; the empty metrics are then
    // cached like the others.
    if (it == impl->glyphs.end()) {
        GlyphMetrics g;
        TTF_Font* f = impl->Open(face, size, bold);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (f && TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) {
            g.found = TTF_GlyphIsProvided32(f, cp) != 0;
            g.advance = static_cast<float>(advance);
            SDL_Surface* s = nullptr;
            // A blank such as a space has no ink box, so it keeps its advance but gets no image.
            // The same holds for an image too large for an atlas.
            if (maxx > minx && maxy > miny) s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
            if (s) {
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(s);
                int ax = 0, ay = 0;
                if (rgba) g.atlas = impl->Pack(rgba, ax, ay);
                if (g.atlas) {
                    // The image's top is the font's ascent line; its left the pen (or the glyph's left overhang).
                    g.left = static_cast<float>(std::min(0, minx));
                    g.height = static_cast<float>(rgba->h);
                    g.width = static_cast<float>(rgba->w);
                    // Measured from the baseline: an ascent of 15 with an image 20 high puts the
                    // bottom at -5.
                    g.bottom = static_cast<float>(TTF_FontAscent(f)) - g.height;
                    float u0 = static_cast<float>(ax) / AtlasSize, u1 = static_cast<float>(ax + rgba->w) / AtlasSize;
                    float v0 = static_cast<float>(ay) / AtlasSize, v1 = static_cast<float>(ay + rgba->h) / AtlasSize;
                    // The corners run bottom left, top left, top right, bottom right. Here v grows
                    // downward from the atlas's top, unlike the rows given to SetPixel, so v1 is
                    // the image's lower edge.
                    g.uv[0] = {u0, v1};
                    g.uv[1] = {u0, v0};
                    g.uv[2] = {u1, v0};
                    g.uv[3] = {u1, v1};
                }
                if (rgba) SDL_FreeSurface(rgba);
            }
        }
        it = impl->glyphs.emplace(key, g).first;
    }
    // A copy is scaled, because sizes that round to the same raster size share the cached entry.
    // The uv values do not depend on scale.
    GlyphMetrics g = it->second;
    g.advance *= scale;
    g.left *= scale;
    g.bottom *= scale;
    g.width *= scale;
    g.height *= scale;
    return g;
}

namespace {
// A face named by a description: a file beside it (never outside its folder), else a system
// font by plain name or family. Empty, with the refusal logged, for a name that would leave.
std::string ResolveFontFile(const fs::path& dir, const std::string& ref, const std::string& description) {
    ConfinedPath placed = ConfinedPath::Inside(dir.string(), ref, "font description " + description);
    if (!placed) {
        Debug::LogError(placed.error);
        return {};
    }
    std::error_code ec;
    if (fs::is_regular_file(placed.path, ec)) return placed.path;
    // A reference with a folder in it means a file beside the description only; just plain names
    // go on to the system search.
    if (ref.find_first_of("/\\") != std::string::npos) return {};
    return Font::FindSystemFont(ref);
}

std::unique_ptr<Object> LoadFont(const std::string& file, const std::string& path, const TypeInfo&) {
    // The suffix is 10 characters long, so something must come before it for the file to count as
    // a description.
    if (file.size() > 10 && file.ends_with(".font.json")) {
        JsonReadResult read = JsonIO::ParseFile(file);
        if (!read) {
            Debug::LogError("font description is unreadable: " + read.error);
            return nullptr;
        }
        const Json& doc = *read.json;
        if (!doc.is_object()) {
            Debug::LogError("font description is not a JSON object: " + path);
            return nullptr;
        }
        fs::path dir = fs::path(file).parent_path();
        auto primary = doc.find("file");
        std::vector<std::string> files{
            ResolveFontFile(dir, primary != doc.end() && primary->is_string() ? primary->get<std::string>() : "DejaVuSans.ttf", path)};
        if (auto fallbacks = doc.find("fallbacks"); fallbacks != doc.end() && fallbacks->is_array())
            for (auto& fb : *fallbacks)
                if (fb.is_string()) files.push_back(ResolveFontFile(dir, fb.get<std::string>(), path));
        // Checked before FromFiles, which skips empty names and would quietly promote the first
        // fallback to primary. A missing fallback alone does not fail the load.
        if (files[0].empty()) {
            Debug::LogError("font file not found for " + path);
            return nullptr;
        }
        return Font::FromFiles(files);
    }
    // The font file is not opened here, so an unreadable one is first reported when a glyph or
    // metric is asked for.
    return Font::FromFiles({file});
}

}  // namespace

// Part of the library's registration.
void RegisterFontLoader() { Resources::RegisterLoader(Font::StaticType(), {".font.json", ".ttf", ".otf", ".ttc"}, LoadFont); }

}  // namespace kesh
