#pragma once
// Texture2D: an image with a readable CPU copy (rows from the bottom up, as pixel coordinates
// count), uploaded to the renderer after Apply. PNG encode and decode live here too.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"

namespace kesh {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// Pixels of an image, rows from the top down (the order of files and screens).
struct ImageData {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The largest picture read: a side of at most MaxImageSide pixels and MaxImagePixels in all.
inline constexpr int MaxImageSide = 16384;
inline constexpr long long MaxImagePixels = 8192LL * 8192;
// Only PNG files decode; false (with the reason in `why`) for anything else, a damaged file or a
// picture above the size limits.
bool DecodePng(const std::string& bytes, ImageData& out, std::string* why = nullptr);
bool EncodePng(const ImageData& image, std::string& out);
bool WritePng(const ImageData& image, const std::string& path);

class Texture2D : public Asset {
    KESH_OBJECT(Texture2D, Asset)
public:
    Texture2D() = default;
    // A blank (clear) texture.
    Texture2D(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // Pixel (x, y) counts from the lower-left corner; reads outside clamp to the edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    Color32 GetPixel32(int x, int y) const;
    // A block, row by row from its bottom row; false when it does not fit the texture.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<Color> GetPixels() const { return GetPixels(0, 0, w, h); }
    bool SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    bool SetPixels(const std::vector<Color>& colors) { return SetPixels(0, 0, w, h, colors); }
    std::vector<Color32> GetPixels32() const { return pixels; }
    bool SetPixels32(const std::vector<Color32>& colors);
    // Makes pixel changes visible to drawing.
    void Apply() { ++version; }
    // New size, contents cleared.
    void Reinitialize(int width, int height);
    // Copies a rectangle of the last drawn frame (design pixels, lower-left origin) to (destX, destY).
    bool ReadPixels(Rect source, int destX, int destY);

    // Replaces the contents with a PNG file's image.
    bool LoadImage(const std::string& bytes);
    std::string EncodeToPNG() const;
    ImageData ToImage() const;
    void FromImage(const ImageData& image);

    // Bumped by Apply and by every whole-texture change; the renderer re-uploads on change.
    std::uint64_t Version() const { return version; }
    const std::vector<Color32>& Raw() const { return pixels; }

private:
    int w = 0, h = 0;
    std::vector<Color32> pixels;  // bottom row first
    std::uint64_t version = 1;
};

Color32 ToColor32(Color c);
Color ToColor(Color32 c);

}  // namespace kesh
