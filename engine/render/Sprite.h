#pragma once
// Sprite: a rectangle of a texture with a pivot, drawn at pixels-per-unit. SpriteSheet: an image
// whose named, numbered cells are sprites ("Images/x.png" with the side file "Images/x.sheet.json").

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Texture2D.h"

namespace kesh {

// Equal bytes: the same inputs, so the same result bit for bit. Values equal in another form
// (0 and -0) only count as a change. Compared a word at a time, without a branch per float.
template <class T>
[[gnu::always_inline]] inline bool SameBytes(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class Sprite : public Asset {
    KESH_OBJECT(Sprite, Asset)
public:
    Sprite();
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

    // A number for the sprite's shape (rect, pivot, pixels per unit, the texture and its size),
    // compared against its fields on every call: any difference takes a new number from a counter
    // shared by all sprites, so two sprites never hold the same one, not even at one address.
    std::uint64_t ShapeVersion() const {
        const Texture2D* tex = texture.get();
        if (SameShape(tex)) return shape.version;
        return Reshape(tex);
    }

private:
    struct Shape {
        Rect rect;
        Vector2 pivot;
        float pixelsPerUnit = 0;
        int textureWidth = 0, textureHeight = 0;
        const Texture2D* texture = nullptr;
        // A strong copy of the texture's handle: no other texture can be given its address
        // while it is kept, so an equal handle is the same texture.
        std::shared_ptr<ObjectHandle> textureHandle;
        std::uint64_t version = 0;
    };
    // Equal bytes count as the same (0 and -0 differ).
    bool SameShape(const Texture2D* tex) const {
        return SameBytes(shape.rect, rect) && SameBytes(shape.pivot, pivot) && SameBytes(shape.pixelsPerUnit, pixelsPerUnit) &&
               shape.texture == tex &&
               (!tex ||
                (tex->Handle() == shape.textureHandle && tex->width() == shape.textureWidth && tex->height() == shape.textureHeight));
    }
    std::uint64_t Reshape(const Texture2D* tex) const;
    mutable Shape shape;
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
