#pragma once
// Sprite: a rectangle of a texture with a pivot, drawn at pixels-per-unit. SpriteSheet: an image
// whose named, numbered cells are sprites ("Images/x.png" with the side file "Images/x.sheet.json").

#include <string>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Texture2D.h"

namespace kesh {

class Sprite : public Asset {
    KESH_OBJECT(Sprite, Asset)
public:
    // `rect` in texture pixels from the lower-left corner, `pivot` normalised in the rect.
    static std::unique_ptr<Sprite> Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    Ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};  // normalised
    float pixelsPerUnit = 100.0f;
    // Borders for sliced drawing (left, bottom, right, top), in pixels.
    Vector4 border;

    // Local bounds in world units, the pivot at the origin.
    Bounds bounds() const;
    // UVs (v = 0 at the top) of the rect's corners: bottom-left, top-left, top-right, bottom-right.
    void CornerUVs(Vector2 out[4]) const;

    // Owns the texture when the sprite was loaded alone.
    std::unique_ptr<Texture2D> ownedTexture;
};

class SpriteSheet : public Asset {
    KESH_OBJECT(SpriteSheet, Asset)
public:
    std::unique_ptr<Texture2D> texture;
    std::vector<std::unique_ptr<Sprite>> sprites;  // in cell order

    Sprite* GetSprite(int index) const;
    Sprite* GetSprite(std::string_view name) const;
    int IndexOf(std::string_view name) const;
    int Count() const { return static_cast<int>(sprites.size()); }
};

}  // namespace kesh
