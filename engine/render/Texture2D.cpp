/*
 * Holds a texture's pixels in CPU memory and moves them between colours, PNG bytes and rendered
 * frames. Textures keep their lowest row first, while ImageData, PNG files and frames keep the top
 * row first, so every crossing between the two turns the rows over. DecodePng and LoadImage share
 * one decoder, which checks the header before SDL_image sees the data; encoding goes through an
 * SDL surface laid over the image's pixels. Reinitialize, FromImage and LoadImage, which may
 * change the size, raise the version counter, whereas the pixel setters and ReadPixels leave it as
 * it is.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/render/RenderDevice.h"

KESH_TYPE(kesh::Texture2D) {}

namespace kesh {

// Clamps before scaling, so values outside 0..1 cannot wrap in the byte, and rounds to nearest:
// 0.5 gives 127.5, stored as 128. A byte taken through ToColor and back comes out the same.
Color32 ToColor32(Color c) {
    auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color ToColor(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

namespace {
// The picture of a PNG file as rows of RGBA bytes (the caller frees it), or null with the reason.
SDL_Surface* DecodePngRgba(const std::string& bytes, std::string* why) {
    auto refuse = [why](const std::string& reason) -> SDL_Surface* {
        if (why) *why = reason;
        return nullptr;
    };
    // The signature, then the header chunk's size, read before the decoder allocates the picture.
    static constexpr char signature[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    // 8 signature bytes, 4 of chunk length (13) and 4 of chunk name make the 16 compared below;
    // width and height follow at 16 and 20, ending at 24. The compare passes its count because the
    // literal contains zero bytes.
    constexpr size_t headerEnd = 24;
    if (bytes.size() < headerEnd || bytes.compare(0, 16, signature, 16) != 0) return refuse("not a PNG file");
    // PNG stores numbers with the highest byte first, so the bytes 0, 0, 1, 0 read as 256. The
    // cast to unsigned char keeps bytes above 127 from being sign-extended into the upper bits.
    auto word = [&bytes](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const uint32_t width = word(16), height = word(20);
    if (width == 0 || height == 0) return refuse("the header gives a picture of no pixels");
    constexpr auto side = static_cast<uint32_t>(MaxImageSide);
    // The product is taken in 64 bits, since two 32-bit sides multiplied in their own type could
    // wrap and pass under the limit.
    if (width > side || height > side || static_cast<long long>(width) * height > MaxImagePixels)
        return refuse("a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is above the limit of " +
                      std::to_string(MaxImageSide) + " a side and " + std::to_string(MaxImagePixels) + " pixels");
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return refuse("the file is too large");
    // The stream reads straight from `bytes` without copying, so the string must stay alive until
    // the load is done. The 1 passed to IMG_LoadTyped_RW makes it close the stream, on failure
    // too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return refuse(SDL_GetError());
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!loaded) return refuse(std::string("damaged PNG file: ") + IMG_GetError());
    // PNGs may decode to palette, grey or RGB surfaces; RGBA32 gives the bytes in r, g, b, a order
    // on any endianness, which the row copy into Color32 relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return refuse(SDL_GetError());
    return rgba;
}

// Copies the surface's rows into `pixels` (sized to fit), the top row first or, with `flip`, last.
void CopySurfaceRows(const SDL_Surface& rgba, std::vector<Color32>& pixels, bool flip) {
    const auto w = static_cast<size_t>(rgba.w);
    pixels.resize(w * static_cast<size_t>(rgba.h));
    for (int y = 0; y < rgba.h; ++y) {
        const int row = flip ? rgba.h - 1 - y : y;
        // Source rows are stepped by pitch, which may be larger than w * 4 when SDL pads them; the
        // destination is packed. With flip and three rows, row 0 lands in row 2.
        std::memcpy(&pixels[static_cast<size_t>(row) * w], static_cast<const uint8_t*>(rgba.pixels) + y * rgba.pitch, w * 4);
    }
}
}  // namespace

// On failure `out` is left untouched, because it is written only after the decoder has succeeded.
bool DecodePng(const std::string& bytes, ImageData& out, std::string* why) {
    SDL_Surface* rgba = DecodePngRgba(bytes, why);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    CopySurfaceRows(*rgba, out.pixels, false);
    SDL_FreeSurface(rgba);
    return true;
}

namespace {
// Wraps the image's own pixels without a copy: the image must outlive the surface, and
// SDL_FreeSurface leaves the pixels alone. The const_cast is there because SDL takes a non-const
// pointer.
SDL_Surface* SurfaceOf(const ImageData& image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}
}  // namespace

bool EncodePng(const ImageData& image, std::string& out) {
    if (image.width <= 0 || image.height <= 0) return false;
    SDL_Surface* s = SurfaceOf(image);
    if (!s) return false;
    out.clear();
    SDL_RWops* rw = SDL_AllocRW();
    struct Sink {
        std::string* out;
    } sink{&out};
    // The stream's spare data pointer carries the sink to the callbacks, which are captureless
    // lambdas and can't hold it themselves. The sink lives on this stack frame, which suffices as
    // the stream is closed within the save call.
    rw->hidden.unknown.data1 = &sink;
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* k = static_cast<Sink*>(ctx->hidden.unknown.data1);
        k->out->append(static_cast<const char*>(ptr), size * num);
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Output is only ever appended, so a seek moves nothing and answers with the length so far.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<Sink*>(ctx->hidden.unknown.data1)->out->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    return rc == 0 && !out.empty();
}

bool WritePng(const ImageData& image, const std::string& path) {
    std::string bytes;
    if (!EncodePng(image, bytes)) return false;
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

void Texture2D::Reinitialize(int width, int height) {
    w = std::max(0, width);
    h = std::max(0, height);
    pixels.assign(static_cast<size_t>(w) * h, Color32{0, 0, 0, 0});
    ++version;
}

// Reads outside the texture take the nearest edge pixel (x of -3 reads column 0), while SetPixel
// ignores such positions.
Color32 Texture2D::GetPixel32(int x, int y) const {
    if (w == 0 || h == 0) return {0, 0, 0, 0};
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return pixels[static_cast<size_t>(y) * w + x];
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    pixels[static_cast<size_t>(y) * w + x] = ToColor32(c);
}

// The block comes back row by row from its lowest: in a texture 4 wide, a 2 x 2 block at (1, 1)
// reads indices 5, 6, 9, 10. An empty block inside the texture gives an empty vector without an
// error.
std::vector<Color> Texture2D::GetPixels(int x, int y, int bw, int bh) const {
    std::vector<Color> out;
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > w || y + bh > h) {
        Debug::LogError("Texture2D.GetPixels: block outside the texture");
        return out;
    }
    out.reserve(static_cast<size_t>(bw) * bh);
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) out.push_back(ToColor(pixels[static_cast<size_t>(y + j) * w + x + i]));
    return out;
}

// Nothing is written unless the whole block fits; colours beyond bw * bh are ignored.
bool Texture2D::SetPixels(int x, int y, int bw, int bh, const std::vector<Color>& colors) {
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x + bw > w || y + bh > h || colors.size() < static_cast<size_t>(bw) * bh) {
        Debug::LogError("Texture2D.SetPixels: block outside the texture or too few colours");
        return false;
    }
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) pixels[static_cast<size_t>(y + j) * w + x + i] = ToColor32(colors[static_cast<size_t>(j) * bw + i]);
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels.size()) {
        Debug::LogError("Texture2D.SetPixels32: wrong number of colours");
        return false;
    }
    pixels = colors;
    return true;
}

ImageData Texture2D::ToImage() const {
    ImageData img;
    img.width = w;
    img.height = h;
    img.pixels.resize(pixels.size());
    for (int y = 0; y < h; ++y) std::copy_n(&pixels[static_cast<size_t>(h - 1 - y) * w], w, &img.pixels[static_cast<size_t>(y) * w]);
    return img;
}

// `img.pixels` must hold width * height entries, as the copy trusts the sizes given.
void Texture2D::FromImage(const ImageData& img) {
    w = img.width;
    h = img.height;
    pixels.resize(img.pixels.size());
    for (int y = 0; y < h; ++y) std::copy_n(&img.pixels[static_cast<size_t>(y) * w], w, &pixels[static_cast<size_t>(h - 1 - y) * w]);
    ++version;
}

bool Texture2D::LoadImage(const std::string& bytes) {
    std::string why;
    // Decoding comes before any member changes, so a failed load keeps the old picture and
    // version.
    SDL_Surface* rgba = DecodePngRgba(bytes, &why);
    if (!rgba) {
        Debug::LogError("Texture2D.LoadImage: not a readable image: " + why);
        return false;
    }
    // Straight into the texture, its lowest row first: sizing a vector of pixels touches each one
    // (slow in unoptimised builds), so it is done once rather than for a picture and again here.
    w = rgba->w;
    h = rgba->h;
    CopySurfaceRows(*rgba, pixels, true);
    SDL_FreeSurface(rgba);
    ++version;
    return true;
}

std::string Texture2D::EncodeToPNG() const {
    std::string out;
    EncodePng(ToImage(), out);
    return out;
}

// Copies a rectangle of the last frame, measured from the bottom left, clipping pixel by pixel
// against both frame and texture. It returns true even if clipping leaves nothing to copy, and
// false only when there is no frame.
bool Texture2D::ReadPixels(Rect source, int destX, int destY) {
    ImageData frame = RenderDevice::FramePixels();
    if (frame.width == 0) return false;
    int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    int sw = static_cast<int>(source.width), sh = static_cast<int>(source.height);
    for (int j = 0; j < sh; ++j) {
        // In a frame 100 high, sy = 10 and j = 0 give row 89.
        int fy = frame.height - 1 - (sy + j);  // frame rows are top-down
        int ty = destY + j;
        if (fy < 0 || fy >= frame.height || ty < 0 || ty >= h) continue;
        for (int i = 0; i < sw; ++i) {
            int fx = sx + i, tx = destX + i;
            if (fx < 0 || fx >= frame.width || tx < 0 || tx >= w) continue;
            pixels[static_cast<size_t>(ty) * w + tx] = frame.At(fx, fy);
        }
    }
    return true;
}

}  // namespace kesh
