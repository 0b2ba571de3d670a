/*
 * Turns image files and their JSON side files into sprites and sheets, and computes a sprite's
 * local bounds, corner UVs and shape number. The loaders registered at the end read the pixels
 * first, then the optional settings, and build each sprite through Sprite::Create. A sprite only
 * refers to its texture: a sprite loaded alone also owns it, while the cells of a sheet share the
 * one the sheet owns. Shape numbers come from one counter, so a cached quad can be checked by
 * comparing a single number.
 */
#include "engine/render/Sprite.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"
#include "engine/core/JsonIO.h"

KESH_TYPE(kesh::Sprite) { KESH_FIELDS(kesh::Sprite, pivot, pixelsPerUnit); }
KESH_TYPE(kesh::SpriteSheet) {}

namespace kesh {

namespace {
// Nothing resets this counter, so a number is not handed out again when an engine run restarts.
std::uint64_t shapeVersions = 0;
}

// The increment comes first, so numbers start at 1 and 0 stays free for SpriteRenderer to mean "no
// sprite".
Sprite::Sprite() { shape.version = ++shapeVersions; }

// Runs when ShapeVersion finds a difference. Every input SameShape compares must be copied here;
// one left out would keep differing and take a new number on each call.
std::uint64_t Sprite::Reshape(const Texture2D* tex) const {
    shape.rect = rect;
    shape.pivot = pivot;
    shape.pixelsPerUnit = pixelsPerUnit;
    shape.texture = tex;
    shape.textureHandle = tex ? tex->Handle() : nullptr;
    shape.textureWidth = tex ? tex->width() : 0;
    shape.textureHeight = tex ? tex->height() : 0;
    shape.version = ++shapeVersions;
    return shape.version;
}

std::unique_ptr<Sprite> Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto s = std::make_unique<Sprite>();
    s->texture = Ptr<Texture2D>(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Zero, negative and NaN values all fail the test and become 100, which keeps the division in
    // bounds() valid.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

Bounds Sprite::bounds() const {
    Vector2 size = rect.size() / pixelsPerUnit;
    // A 200x100 pixel rect at 100 pixels per unit is 2x1 units; with a centred pivot it runs from
    // (-1, -0.5) to (1, 0.5).
    Vector2 lo{-pivot.x * size.x, -pivot.y * size.y};
    Bounds b;
    b.SetMinMax(lo, lo + size);
    return b;
}

void Sprite::CornerUVs(Vector2 out[4]) const {
    Texture2D* tex = texture.get();
    // A missing or zero-sized texture counts as 1x1, so nothing divides by zero.
    float tw = tex && tex->width() ? static_cast<float>(tex->width()) : 1.f;
    float th = tex && tex->height() ? static_cast<float>(tex->height()) : 1.f;
    float u0 = rect.x / tw, u1 = rect.xMax() / tw;
    // Rects count up from the bottom while v counts down from the top, hence the flip. In a 100
    // pixel high texture, a rect with y 0 and height 25 gets vBottom 1 and vTop 0.75.
    float vBottom = 1.f - rect.y / th, vTop = 1.f - rect.yMax() / th;
    out[0] = {u0, vBottom};
    out[1] = {u0, vTop};
    out[2] = {u1, vTop};
    out[3] = {u1, vBottom};
}

Sprite* SpriteSheet::GetSprite(int index) const {
    return index >= 0 && index < Count() ? sprites[static_cast<size_t>(index)].get() : nullptr;
}

// An unknown name becomes index -1, which the range check turns into null.
Sprite* SpriteSheet::GetSprite(std::string_view n) const { return GetSprite(IndexOf(n)); }

// With duplicate names the first cell in order wins.
int SpriteSheet::IndexOf(std::string_view n) const {
    for (int i = 0; i < Count(); ++i)
        if (sprites[static_cast<size_t>(i)]->name == n) return i;
    return -1;
}

namespace {
std::unique_ptr<Texture2D> LoadTextureFile(const std::string& file) {
    auto tex = std::make_unique<Texture2D>();
    FileContent<std::string> bytes = FileRead::Text(file);
    if (!bytes) {
        Debug::LogError("image is unreadable: " + bytes.error);
        return nullptr;
    }
    if (!tex->LoadImage(*bytes.value)) return nullptr;
    tex->name = std::filesystem::path(file).stem().string();
    return tex;
}

Vector2 ReadVec2(const Json& j, Vector2 fallback) {
    if (j.is_array() && j.size() >= 2) return {j[0].get<float>(), j[1].get<float>()};
    if (j.is_object()) return {j.value("x", fallback.x), j.value("y", fallback.y)};
    return fallback;
}

// A file that is absent, fails to parse or holds something other than an object gives an empty
// object, so callers fall back to their defaults.
Json ReadSideFile(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Json::object();
    JsonReadResult read = JsonIO::ParseFile(file);
    return read && read.json->is_object() ? *read.json : Json::object();
}

// "Images/x.png" with an optional "Images/x.sprite.json": {"pivot": [x, y], "pixelsPerUnit": n, "border": [l, b, r, t]}.
std::unique_ptr<Object> LoadSprite(const std::string& file, const std::string&, const TypeInfo&) {
    auto tex = LoadTextureFile(file);
    if (!tex) return nullptr;
    // The loader is registered for ".png", so four characters come off: "Images/x.png" looks for
    // "Images/x.sprite.json".
    std::string side = file.substr(0, file.size() - 4) + ".sprite.json";
    Json meta = ReadSideFile(side);
    Rect rect{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    auto sprite = Sprite::Create(tex.get(), rect, ReadVec2(meta.value("pivot", Json()), {0.5f, 0.5f}), meta.value("pixelsPerUnit", 100.0f));
    if (auto b = meta.find("border"); b != meta.end() && b->is_array() && b->size() == 4)
        sprite->border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
    // Moving the pointer leaves the texture at its address, so the reference Create stored still
    // points to it.
    sprite->ownedTexture = std::move(tex);
    return sprite;
}

// "NAME.sheet.json": {"image": "NAME.png" (beside it), "pixelsPerUnit": 100,
//   "cells": [{"name": "a", "rect": [x, y, w, h], "pivot": [0.5, 0.5]}]  (rects from the lower-left)
//   or "grid": {"columns": c, "rows": r, "names": [...]}  (cells numbered left to right, top row first)}.
std::unique_ptr<Object> LoadSheet(const std::string& file, const std::string& path, const TypeInfo&) {
    Json doc = ReadSideFile(file);
    std::filesystem::path dir = std::filesystem::path(file).parent_path();
    std::string stem = std::filesystem::path(file).filename().string();
    // The whole double extension is cut, since stem() would drop only ".json": "x.sheet.json"
    // gives "x" and the default image "x.png".
    stem = stem.substr(0, stem.size() - std::string(".sheet.json").size());
    std::string image = doc.value("image", stem + ".png");
    auto sheet = std::make_unique<SpriteSheet>();
    sheet->texture = LoadTextureFile((dir / image).string());
    if (!sheet->texture) {
        Debug::LogError("sprite sheet image missing: " + path);
        return nullptr;
    }
    float ppu = doc.value("pixelsPerUnit", 100.0f);
    Texture2D* tex = sheet->texture.get();
    // Cells take precedence over a grid; with neither, the sheet loads with no sprites.
    if (auto cells = doc.find("cells"); cells != doc.end() && cells->is_array()) {
        for (auto& c : *cells) {
            Json r = c.value("rect", Json::array());
            // A skipped cell takes no index, so the cells after it move down by one, as do their
            // default number names.
            if (!r.is_array() || r.size() != 4) continue;
            auto s = Sprite::Create(tex, {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()},
                                    ReadVec2(c.value("pivot", Json()), {0.5f, 0.5f}), ppu);
            s->name = c.value("name", std::to_string(sheet->sprites.size()));
            sheet->sprites.push_back(std::move(s));
        }
    } else if (auto g = doc.find("grid"); g != doc.end() && g->is_object()) {
        // At least one column and row, which keeps the cell size divisions valid.
        int cols = std::max(1, g->value("columns", 1)), rows = std::max(1, g->value("rows", 1));
        Json names = g->value("names", Json::array());
        float cw = static_cast<float>(tex->width()) / cols, ch = static_cast<float>(tex->height()) / rows;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) {
                size_t i = sheet->sprites.size();
                // Row 0 is the top row but rects start at the bottom: with 2 rows in a 64 pixel
                // high image, row 0 gets y 32 and row 1 gets y 0.
                auto s = Sprite::Create(tex, {col * cw, (rows - 1 - row) * ch, cw, ch}, {0.5f, 0.5f}, ppu);
                s->name = i < names.size() && names[i].is_string() ? names[i].get<std::string>() : std::to_string(i);
                sheet->sprites.push_back(std::move(s));
            }
    }
    return sheet;
}

std::unique_ptr<Object> LoadTexture(const std::string& file, const std::string&, const TypeInfo&) { return LoadTextureFile(file); }

}  // namespace

// Part of the library's registration.
void RegisterSpriteLoaders() {
    // Two loaders share ".png" under different types: one returns the bare texture, the other a
    // sprite covering the whole image.
    Resources::RegisterLoader(Texture2D::StaticType(), {".png"}, LoadTexture);
    Resources::RegisterLoader(Sprite::StaticType(), {".png"}, LoadSprite);
    Resources::RegisterLoader(SpriteSheet::StaticType(), {".sheet.json"}, LoadSheet);
}

}  // namespace kesh
