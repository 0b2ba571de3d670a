#include "engine/render/ImageEffects.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"

KESH_TYPE(kesh::RenderTexture) {}
KESH_TYPE(kesh::Shader) {}
KESH_TYPE(kesh::ImageEffect) {}
KESH_TYPE(kesh::BlurEffect) { KESH_FIELDS(kesh::BlurEffect, blurSpread, iterations); }
KESH_TYPE(kesh::BrightnessFilter) { KESH_FIELDS(kesh::BrightnessFilter, brightness); }
KESH_TYPE(kesh::FocusBlurFilter) { KESH_FIELDS(kesh::FocusBlurFilter, size); }
KESH_TYPE(kesh::FishEyeFilter) { KESH_FIELDS(kesh::FishEyeFilter, distortion); }
KESH_TYPE(kesh::GrayScaleFilter) { KESH_FIELDS(kesh::GrayScaleFilter, amount); }
KESH_TYPE(kesh::BrightContrastFilter) { KESH_FIELDS(kesh::BrightContrastFilter, brightness, contrast); }
KESH_TYPE(kesh::HsvFilter) { KESH_FIELDS(kesh::HsvFilter, hue, saturation, value); }
KESH_TYPE(kesh::FullColorsFilter) { KESH_FIELDS(kesh::FullColorsFilter, color, amount); }
KESH_TYPE(kesh::ShaderImageFilter) { KESH_FIELDS(kesh::ShaderImageFilter, SCShader, TimeX); }
KESH_TYPE(kesh::MotionBlurFilter) { KESH_FIELDS(kesh::MotionBlurFilter, size, BlurSize); }
KESH_TYPE(kesh::MotionBlurFilter2) { KESH_FIELDS(kesh::MotionBlurFilter2, m_blurAmount, accumulationRestarts); }
KESH_TYPE(kesh::MotionBlurFilter3) { KESH_FIELDS(kesh::MotionBlurFilter3, size, hasLastPos, lastPos); }
KESH_TYPE(kesh::DepthTextureTest) {}

namespace kesh {

namespace {
std::vector<std::unique_ptr<RenderTexture>>& Pool() {
    static std::vector<std::unique_ptr<RenderTexture>> pool;
    return pool;
}
std::set<RenderTexture*>& InUse() {
    static std::set<RenderTexture*> used;
    return used;
}

// Pixel buffers kept between frames: the effects run on images of the same size every frame, so
// after the first one nothing is allocated.
struct Scratch {
    std::vector<Color32> pixels, blurMid, turned, blurOut, low, up;
    std::vector<std::int64_t> prefix;
    std::vector<int> from0, from1, weight;
};
Scratch& Buffers() {
    static Scratch scratch;
    return scratch;
}

// Writes `px` (w x h) into `dst`, scaled to its size when it has one of its own.
void WriteInto(RenderTexture& dst, const std::vector<Color32>& px, int w, int h) {
    if (dst.width() == 0 || dst.height() == 0) dst.Reinitialize(w, h);
    if (dst.width() == w && dst.height() == h) {
        dst.SetPixels32(px);
        dst.Apply();
        return;
    }
    static RenderTexture staging;
    if (staging.width() != w || staging.height() != h) staging.Reinitialize(w, h);
    staging.SetPixels32(px);
    Graphics::Blit(&staging, &dst);
}

// Applies `f(Color) -> Color` to every pixel of source into destination (same size).
template <class F>
void PerPixel(RenderTexture& src, RenderTexture& dst, F f) {
    if (dst.width() != src.width() || dst.height() != src.height()) dst.Reinitialize(src.width(), src.height());
    std::vector<Color32>& px = Buffers().pixels;
    px.assign(src.Raw().begin(), src.Raw().end());
    for (auto& p : px) {
        Color c = f(ToColor(p));
        c.a = p.a / 255.f;
        p = ToColor32(c);
    }
    dst.SetPixels32(px);
    dst.Apply();
}

// One box pass along the rows of `in` (w x h) into `out`: each pixel becomes the mean of the
// 2r + 1 pixels around it, r from `radiusAt(x, y)`, reads past an edge taking the edge pixel.
// Sums come from running totals along the row, so a pass costs the same for any radius.
template <class R>
void BoxRows(const std::vector<Color32>& in, std::vector<Color32>& out, int w, int h, R radiusAt) {
    Scratch& s = Buffers();
    out.resize(in.size());
    if (w <= 0 || h <= 0) return;
    s.prefix.resize(static_cast<size_t>(w + 1) * 4);
    std::int64_t* P = s.prefix.data();
    for (int y = 0; y < h; ++y) {
        const Color32* src = &in[static_cast<size_t>(y) * w];
        P[0] = P[1] = P[2] = P[3] = 0;
        for (int i = 0; i < w; ++i) {
            std::int64_t* q = P + static_cast<size_t>(i) * 4;
            q[4] = q[0] + src[i].r, q[5] = q[1] + src[i].g, q[6] = q[2] + src[i].b, q[7] = q[3] + src[i].a;
        }
        const Color32 first = src[0], last = src[w - 1];
        Color32* dst = &out[static_cast<size_t>(y) * w];
        std::int64_t lastRadius = -1, count = 1;
        std::uint64_t magic = 0;
        for (int i = 0; i < w; ++i) {
            std::int64_t r = std::max(0, radiusAt(i, y));
            if (r != lastRadius) {
                lastRadius = r;
                count = 2 * r + 1;
                // sum / count as (sum x magic) >> 48 is exact for sums up to 255 x count while
                // count stays below 2^16; wider windows divide.
                magic = count < (1 << 16)
                            ? ((std::uint64_t{1} << 48) + static_cast<std::uint64_t>(count) - 1) / static_cast<std::uint64_t>(count)
                            : 0;
            }
            std::int64_t lo = i - r, hi = i + r;
            std::int64_t loIn = std::max<std::int64_t>(lo, 0), hiIn = std::min<std::int64_t>(hi, w - 1);
            std::int64_t before = loIn - lo, after = hi - hiIn;
            const std::int64_t* a = P + loIn * 4;
            const std::int64_t* b = P + (hiIn + 1) * 4;
            auto mean = [&](int c, std::uint8_t edge0, std::uint8_t edge1) {
                std::int64_t sum = b[c] - a[c] + before * edge0 + after * edge1;
                if (magic) return static_cast<std::uint8_t>((static_cast<std::uint64_t>(sum) * magic) >> 48);
                return static_cast<std::uint8_t>(sum / count);
            };
            dst[i] = {mean(0, first.r, last.r), mean(1, first.g, last.g), mean(2, first.b, last.b), mean(3, first.a, last.a)};
        }
    }
}

// `in` (w x h) turned about its diagonal into `out` (h x w), in tiles that stay in the cache.
void Transpose(const std::vector<Color32>& in, int w, int h, std::vector<Color32>& out) {
    constexpr int Tile = 32;
    out.resize(in.size());
    for (int y0 = 0; y0 < h; y0 += Tile)
        for (int x0 = 0; x0 < w; x0 += Tile) {
            const int y1 = std::min(h, y0 + Tile), x1 = std::min(w, x0 + Tile);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) out[static_cast<size_t>(x) * h + y] = in[static_cast<size_t>(y) * w + x];
        }
}

// One horizontal and one vertical box pass of `in` (w x h) into `out` (which may be `in`); the
// columns are passed as the rows of the turned image.
template <class R>
void BoxBlur(const std::vector<Color32>& in, std::vector<Color32>& out, int w, int h, R radiusAt) {
    Scratch& s = Buffers();
    BoxRows(in, s.blurMid, w, h, radiusAt);
    Transpose(s.blurMid, w, h, s.turned);
    BoxRows(s.turned, s.blurMid, h, w, [&](int x, int y) { return radiusAt(y, x); });
    Transpose(s.blurMid, h, w, out);
}

// How many times a side the blur's copy is smaller: none for narrow blurs, which stay exact;
// wider ones keep their reach (radius = copy radius x factor) on a copy up to 6 times smaller.
int BlurDownsample(int radius) { return radius < 4 ? 1 : std::min(6, radius / 2); }

// The mean of each q x q block of `in` (w x h) into `out` (ceil(w / q) x ceil(h / q)).
void Downsample(const std::vector<Color32>& in, int w, int h, int q, std::vector<Color32>& out, int lw, int lh) {
    out.resize(static_cast<size_t>(lw) * lh);
    for (int ly = 0; ly < lh; ++ly)
        for (int lx = 0; lx < lw; ++lx) {
            int x0 = lx * q, y0 = ly * q, x1 = std::min(w, x0 + q), y1 = std::min(h, y0 + q);
            int acc[4] = {0, 0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const Color32& c = in[static_cast<size_t>(y) * w + x];
                    acc[0] += c.r, acc[1] += c.g, acc[2] += c.b, acc[3] += c.a;
                }
            int n = (x1 - x0) * (y1 - y0), half = n / 2;
            out[static_cast<size_t>(ly) * lw + lx] = {
                static_cast<std::uint8_t>((acc[0] + half) / n), static_cast<std::uint8_t>((acc[1] + half) / n),
                static_cast<std::uint8_t>((acc[2] + half) / n), static_cast<std::uint8_t>((acc[3] + half) / n)};
        }
}

// For each of `n` full-size pixels along one axis: the two copy pixels around its centre and the
// second one's weight out of 256.
void UpsampleTaps(int n, int ln, int q, int* from0, int* from1, int* weight) {
    for (int i = 0; i < n; ++i) {
        float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(q) - 0.5f;
        int i0 = static_cast<int>(std::floor(at));
        float f = at - static_cast<float>(i0);
        if (i0 < 0) i0 = 0, f = 0;
        if (i0 >= ln - 1) i0 = ln - 1, f = 0;
        from0[i] = i0;
        from1[i] = std::min(i0 + 1, ln - 1);
        weight[i] = static_cast<int>(std::lround(f * 256));
    }
}

// Bilinear enlargement of `in` (lw x lh) into `out` (w x h), q times a side.
void Upsample(const std::vector<Color32>& in, int lw, int lh, int q, std::vector<Color32>& out, int w, int h) {
    Scratch& s = Buffers();
    out.resize(static_cast<size_t>(w) * h);
    s.from0.resize(static_cast<size_t>(w + h));
    s.from1.resize(s.from0.size());
    s.weight.resize(s.from0.size());
    int *x0 = s.from0.data(), *x1 = s.from1.data(), *wx = s.weight.data();
    int *y0 = x0 + w, *y1 = x1 + w, *wy = wx + w;
    UpsampleTaps(w, lw, q, x0, x1, wx);
    UpsampleTaps(h, lh, q, y0, y1, wy);
    for (int y = 0; y < h; ++y) {
        const Color32* top = &in[static_cast<size_t>(y0[y]) * lw];
        const Color32* bottom = &in[static_cast<size_t>(y1[y]) * lw];
        const int b = wy[y], a = 256 - b;
        Color32* row = &out[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) {
            const Color32 &p = top[x0[x]], &r = top[x1[x]], &u = bottom[x0[x]], &v = bottom[x1[x]];
            const int d = wx[x], c = 256 - d;
            auto mix = [&](int pc, int rc, int uc, int vc) {
                return static_cast<std::uint8_t>(((pc * c + rc * d) * a + (uc * c + vc * d) * b + 32768) >> 16);
            };
            row[x] = {mix(p.r, r.r, u.r, v.r), mix(p.g, r.g, u.g, v.g), mix(p.b, r.b, u.b, v.b), mix(p.a, r.a, u.a, v.a)};
        }
    }
}
// A matrix as four column vectors of a material ("<name>0" to "<name>3").
void SetMatrixProperty(Material& m, const std::string& name, const Matrix4x4& value) {
    for (int c = 0; c < 4; ++c)
        m.properties.SetVector(name + static_cast<char>('0' + c), {value.m[c][0], value.m[c][1], value.m[c][2], value.m[c][3]});
}
Matrix4x4 GetMatrixProperty(const Material& m, const std::string& name) {
    Matrix4x4 value = MotionBlurFilter::ZeroMatrix();
    for (int c = 0; c < 4; ++c) {
        Color v = m.properties.GetColor(name + static_cast<char>('0' + c), Color(0, 0, 0, 0));
        value.m[c][0] = v.r, value.m[c][1] = v.g, value.m[c][2] = v.b, value.m[c][3] = v.a;
    }
    return value;
}

// The mean of `taps` pixels of `src` from (x, y) along (dx, dy) pixels per tap, reads past an
// edge taking the edge pixel.
Color32 LensTapMean(const Texture2D& src, int x, int y, float dx, float dy, int taps) {
    const int w = src.width(), h = src.height();
    int acc[4] = {0, 0, 0, 0};
    for (int k = 0; k < taps; ++k) {
        int sx = std::clamp(static_cast<int>(std::lround(static_cast<float>(x) + dx * static_cast<float>(k))), 0, w - 1);
        int sy = std::clamp(static_cast<int>(std::lround(static_cast<float>(y) + dy * static_cast<float>(k))), 0, h - 1);
        Color32 c = src.Raw()[static_cast<size_t>(sy) * w + sx];
        acc[0] += c.r, acc[1] += c.g, acc[2] += c.b, acc[3] += c.a;
    }
    const int half = taps / 2;
    return {static_cast<std::uint8_t>((acc[0] + half) / taps), static_cast<std::uint8_t>((acc[1] + half) / taps),
            static_cast<std::uint8_t>((acc[2] + half) / taps), static_cast<std::uint8_t>((acc[3] + half) / taps)};
}

// The passes of the content shaders, each reading its material's properties. False when the
// material's shader has no pass this knows (the caller copies).
bool RunShaderPass(const Texture2D& src, RenderTexture& dst, const Material& m) {
    Shader* shader = Shader::Find(m.shader);
    if (!shader || shader->pass.empty()) return false;
    const std::string& pass = shader->pass;
    const int w = src.width(), h = src.height();
    if (w == 0 || h == 0) return false;
    std::vector<Color32>& px = Buffers().pixels;
    px.resize(static_cast<size_t>(w) * h);
    if (pass == "reprojectBlur") {
        // Every pixel lies on the play plane (z = 0): found at two depths through the inverse of
        // the current view-projection and met with the plane, then seen by the previous one.
        const Matrix4x4 previous = GetMatrixProperty(m, "_PreviousViewProjectionMatrix");
        const Matrix4x4 inverse = GetMatrixProperty(m, "_CurrentViewProjectionInverseMartix");
        const int taps = std::clamp(static_cast<int>(m.GetFloat("_Size")), 1, 16);
        const float blurSize = m.GetFloat("_BlurSize");
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float nx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2 - 1;
                const float ny = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2 - 1;
                auto unproject = [&](float nz) {
                    Vector4 p = inverse * Vector4{nx, ny, nz, 1};
                    return p.w != 0 ? Vector3{p.x / p.w, p.y / p.w, p.z / p.w} : Vector3{p.x, p.y, p.z};
                };
                Vector3 a = unproject(-1), b = unproject(1);
                float t = b.z != a.z ? -a.z / (b.z - a.z) : 0;
                Vector3 world{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0};
                Vector4 before = previous * Vector4{world.x, world.y, world.z, 1};
                float dx = 0, dy = 0;
                if (before.w != 0) {
                    // The pixel's movement since the previous image, in pixels, spread over the taps.
                    dx = (nx - before.x / before.w) / 2 * static_cast<float>(w) * blurSize;
                    dy = (ny - before.y / before.w) / 2 * static_cast<float>(h) * blurSize;
                }
                px[static_cast<size_t>(y) * w + x] = LensTapMean(src, x, y, -dx, -dy, taps);
            }
    } else if (pass == "accumulate") {
        // The new image over the ones before by _BlurAmount; alpha the new image's.
        if (dst.width() != w || dst.height() != h) {
            dst.Reinitialize(w, h);
            dst.SetPixels32(src.Raw());
        }
        const float a = std::clamp(m.GetFloat("_BlurAmount"), 0.f, 1.f);
        const int ai = static_cast<int>(std::lround(a * 256)), bi = 256 - ai;
        const auto& in = src.Raw();
        const auto& old = dst.Raw();
        for (size_t i = 0; i < px.size(); ++i) {
            auto mix = [&](int n, int o) { return static_cast<std::uint8_t>((n * ai + o * bi + 128) >> 8); };
            px[i] = {mix(in[i].r, old[i].r), mix(in[i].g, old[i].g), mix(in[i].b, old[i].b), in[i].a};
        }
    } else if (pass == "directionalBlur") {
        // Taps back along the camera's movement (_UVPosX, _UVPosY of the image per image).
        const int taps = std::clamp(static_cast<int>(m.GetFloat("_Size")), 1, 16);
        const float ux = m.GetFloat("_UVPosX") * static_cast<float>(w), uy = m.GetFloat("_UVPosY") * static_cast<float>(h);
        const float step = static_cast<float>(std::max(1, taps - 1));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = LensTapMean(src, x, y, -ux / step, -uy / step, taps);
    } else if (pass == "depth") {
        // The 2D renderer keeps no depth buffer: every pixel is at the play plane's depth (_Depth,
        // 0 near to 1 far), shown as grey.
        const auto g = static_cast<std::uint8_t>(std::lround(std::clamp(m.GetFloat("_Depth"), 0.f, 1.f) * 255));
        for (size_t i = 0; i < px.size(); ++i) px[i] = {g, g, g, src.Raw()[i].a};
    } else {
        return false;
    }
    if (dst.width() != w || dst.height() != h) dst.Reinitialize(w, h);
    dst.SetPixels32(px);
    dst.Apply();
    return true;
}
}  // namespace

RenderTexture* RenderTexture::GetTemporary(int width, int height) {
    for (auto& t : Pool())
        if (!InUse().count(t.get()) && t->width() == width && t->height() == height) {
            InUse().insert(t.get());
            return t.get();
        }
    Pool().push_back(std::make_unique<RenderTexture>(width, height));
    InUse().insert(Pool().back().get());
    return Pool().back().get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) { InUse().erase(texture); }

Shader* Shader::Find(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Shader>> known;
    if (known.empty())
        for (const char* n : {"Sprites/Default", "Sprites/Outline"}) {
            known[n] = std::make_unique<Shader>();
            known[n]->name = n;
        }
    auto it = known.find(name);
    if (it != known.end()) return it->second.get();
    // Content shaders: a name of path characters only, confined to the shader folder.
    if (name.empty() || name.size() > 128 || name.find("..") != std::string::npos || name.front() == '/') return nullptr;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-')) return nullptr;
    Shader* shader = Resources::Load<Shader>("Shaders/" + name);
    if (shader) shader->name = name;  // the name it is found by, not the file's
    return shader;
}

void RegisterShaderLoader() {
    Resources::RegisterLoader(Shader::StaticType(), {".shader.json"}, [](const std::string& file, const std::string&, const TypeInfo&) {
        std::unique_ptr<Object> none;
        JsonReadResult read = JsonIO::ParseFile(file);
        if (!read || !read.json->is_object()) {
            Debug::LogError("shader file does not read as an object: " + file + (read.error.empty() ? "" : " (" + read.error + ")"));
            return none;
        }
        auto shader = std::make_unique<Shader>();
        shader->pass = JsonIO::Get<std::string>(*read.json, "pass", "");
        shader->isSupported = JsonIO::Get<bool>(*read.json, "isSupported", true);
        return std::unique_ptr<Object>(std::move(shader));
    });
}

void Graphics::Blit(const Texture2D* source, RenderTexture* destination, const Material* material) {
    if (!source || !destination) return;
    if (material && RunShaderPass(*source, *destination, *material)) return;
    int w = destination->width(), h = destination->height();
    if (w == 0 || h == 0) {
        destination->Reinitialize(source->width(), source->height());
        w = source->width(), h = source->height();
    }
    if (!material && w == source->width() && h == source->height() && source != destination) {
        // A plain copy of the same size: the pixels as they are.
        destination->SetPixels32(source->Raw());
        destination->Apply();
        return;
    }
    MaterialEffects fx = ResolveEffects(material, nullptr);
    std::vector<Color32> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = source->GetPixel(x * source->width() / std::max(1, w), y * source->height() / std::max(1, h));
            px[static_cast<size_t>(y) * w + x] = ToColor32(c * fx.tint);
        }
    destination->SetPixels32(px);
    destination->Apply();
}

void ImageEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) { Graphics::Blit(&source, &destination); }

void BlurEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    int radius = std::max(0, static_cast<int>(std::lround(blurSpread * 2)));
    int w = source.width(), h = source.height();
    if (radius == 0 || iterations <= 0 || w == 0 || h == 0) return Graphics::Blit(&source, &destination);
    Scratch& s = Buffers();
    const int q = BlurDownsample(radius);
    if (q == 1) {
        s.blurOut.assign(source.Raw().begin(), source.Raw().end());
        for (int i = 0; i < iterations; ++i) BoxBlur(s.blurOut, s.blurOut, w, h, [&](int, int) { return radius; });
        return WriteInto(destination, s.blurOut, w, h);
    }
    // A wide blur on a copy q times smaller a side, with the same reach in full-size pixels.
    const int lw = (w + q - 1) / q, lh = (h + q - 1) / q;
    const int lowRadius = std::max(1, static_cast<int>(std::lround(static_cast<float>(radius) / static_cast<float>(q))));
    Downsample(source.Raw(), w, h, q, s.low, lw, lh);
    for (int i = 0; i < iterations; ++i) BoxBlur(s.low, s.low, lw, lh, [&](int, int) { return lowRadius; });
    Upsample(s.low, lw, lh, q, s.up, w, h);
    WriteInto(destination, s.up, w, h);
}

void BrightnessFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    PerPixel(source, destination, [&](Color c) { return c * brightness; });
}

void FocusBlurFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    // At full size: the centre stays sharp. The running sums make wide radii cost no more.
    int w = source.width(), h = source.height();
    float cx = w / 2.f, cy = h / 2.f;
    float maxD = std::sqrt(cx * cx + cy * cy);
    Scratch& s = Buffers();
    BoxBlur(source.Raw(), s.blurOut, w, h, [&](int x, int y) {
        float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / std::max(1.f, maxD);
        return static_cast<int>(std::lround(size * d * d));
    });
    if (destination.width() != w || destination.height() != h) destination.Reinitialize(w, h);
    destination.SetPixels32(s.blurOut);
    destination.Apply();
}

void FishEyeFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    int w = source.width(), h = source.height();
    if (destination.width() != w || destination.height() != h) destination.Reinitialize(w, h);
    std::vector<Color32>& px = Buffers().pixels;
    px.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = 2.f * x / std::max(1, w - 1) - 1, v = 2.f * y / std::max(1, h - 1) - 1;
            float r2 = u * u + v * v;
            float k = 1 + distortion * r2 * 0.5f;
            float su = u / k, sv = v / k;
            px[static_cast<size_t>(y) * w + x] =
                source.GetPixel32(static_cast<int>((su + 1) / 2 * (w - 1) + 0.5f), static_cast<int>((sv + 1) / 2 * (h - 1) + 0.5f));
        }
    destination.SetPixels32(px);
    destination.Apply();
}

void GrayScaleFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    PerPixel(source, destination, [&](Color c) {
        float g = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        return Color::Lerp(c, Color(g, g, g, c.a), amount);
    });
}

void BrightContrastFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    PerPixel(source, destination, [&](Color c) {
        auto f = [&](float v) { return (v - 0.5f) * contrast + 0.5f + brightness; };
        return Color(f(c.r), f(c.g), f(c.b), c.a);
    });
}

void HsvFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    PerPixel(source, destination, [&](Color c) {
        float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
        float hDeg = 0;
        if (d > 1e-6f) {
            if (mx == c.r)
                hDeg = 60 * std::fmod((c.g - c.b) / d, 6.f);
            else if (mx == c.g)
                hDeg = 60 * ((c.b - c.r) / d + 2);
            else
                hDeg = 60 * ((c.r - c.g) / d + 4);
        }
        float s = mx > 0 ? d / mx : 0, v = mx;
        hDeg = NormalizeAngle(hDeg + hue);
        s = std::clamp(s * saturation, 0.f, 1.f);
        v = std::clamp(v * value, 0.f, 1.f);
        float C = v * s, X = C * (1 - std::fabs(std::fmod(hDeg / 60, 2.f) - 1)), m = v - C;
        float r = 0, g = 0, b = 0;
        int sector = static_cast<int>(hDeg / 60) % 6;
        switch (sector) {
            case 0:
                r = C, g = X;
                break;
            case 1:
                r = X, g = C;
                break;
            case 2:
                g = C, b = X;
                break;
            case 3:
                g = X, b = C;
                break;
            case 4:
                r = X, b = C;
                break;
            default:
                r = C, b = X;
                break;
        }
        return Color(r + m, g + m, b + m, c.a);
    });
}

void FullColorsFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    PerPixel(source, destination, [&](Color c) { return Color::Lerp(c, c * color, amount); });
}

Matrix4x4 CameraProjectionMatrix(const Camera& camera) {
    const float halfH = camera.orthographicSize, halfW = halfH * camera.aspect();
    return Matrix4x4::Ortho(-halfW, halfW, -halfH, halfH, camera.nearClipPlane, camera.farClipPlane);
}

Matrix4x4 CameraWorldToCameraMatrix(const Camera& camera) {
    const Transform* t = camera.transform();
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(t->position(), t->rotation(), {1, 1, 1}).Inverse();
}

void ShaderImageFilter::Start() {
    if (!SCShader) SCShader = Ptr<Shader>(Shader::Find(ShaderName()));
    if (SCShader && !SCShader->isSupported) SetEnabled(false);
}

Material* ShaderImageFilter::EnsureMaterial() {
    if (!SCShader) return nullptr;
    if (!material_) {
        material_ = std::make_unique<Material>();
        material_->shader = SCShader->name;
        material_->name = SCShader->name + " (filter)";
    }
    return material_.get();
}

Camera* ShaderImageFilter::MyCamera() {
    if (!camera_) camera_ = Ptr<Camera>(gameObject()->GetComponent<Camera>());
    return camera_.get();
}

void ShaderImageFilter::AskDepth(bool on) {
    Camera* cam = MyCamera();
    if (!cam) return;
    const int depthBit = static_cast<int>(DepthTextureMode::Depth);
    if (on) {
        askedDepth_ = true;
        cam->depthTextureMode |= depthBit;
    } else if (askedDepth_) {
        askedDepth_ = false;
        cam->depthTextureMode &= ~depthBit;
    }
}

void MotionBlurFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    Material* m = EnsureMaterial();
    Camera* cam = MyCamera();
    if (!m || !cam) return Graphics::Blit(&source, &destination);
    m->SetFloat("_BlurSize", BlurSize);
    m->SetInt("_Size", size);
    const Matrix4x4 current = CameraProjectionMatrix(*cam) * CameraWorldToCameraMatrix(*cam);
    SetMatrixProperty(*m, "_PreviousViewProjectionMatrix", _previousViewProjectionMatrix);
    SetMatrixProperty(*m, "_CurrentViewProjectionInverseMartix", current.Inverse());
    _previousViewProjectionMatrix = current;
    Graphics::Blit(&source, &destination, m);
}

void MotionBlurFilter2::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    Material* m = EnsureMaterial();
    if (!m) return Graphics::Blit(&source, &destination);
    if (!m_accumulationTexture || m_accumulationTexture->width() != source.width() || m_accumulationTexture->height() != source.height()) {
        // A new size starts again from the current image.
        m_accumulationTexture = std::make_unique<RenderTexture>(source.width(), source.height());
        m_accumulationTexture->name = "accumulation";
        Graphics::Blit(&source, m_accumulationTexture.get());
        ++accumulationRestarts;
    }
    m->SetFloat("_BlurAmount", 1 - m_blurAmount);
    Graphics::Blit(&source, m_accumulationTexture.get(), m);
    Graphics::Blit(m_accumulationTexture.get(), &destination);
}

void MotionBlurFilter3::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    Material* m = EnsureMaterial();
    Camera* cam = MyCamera();
    if (!m || !cam) return Graphics::Blit(&source, &destination);
    const Vector3 now = cam->transform()->position();
    if (!hasLastPos) lastPos = now, hasLastPos = true;
    const float dt = Time::deltaTime(), fov = cam->fieldOfView;
    Vector3 v;
    if (dt > 0 && fov != 0) v = {(now.x - lastPos.x) / dt / fov, (now.y - lastPos.y) / dt / fov, (now.z - lastPos.z) / dt / fov};
    v.x = std::clamp(v.x, -0.48f, 0.48f);
    v.y = std::clamp(v.y, -0.48f, 0.48f);
    const float s = v.z > 0 ? 1.f : -1.f;
    const float amount = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    m->SetFloat("_UVPosX", s * v.x);
    m->SetFloat("_UVPosY", s * v.y);
    m->SetFloat("_BlurAmount", amount);
    m->SetInt("_Size", amount == 0 ? 1 : size);
    Graphics::Blit(&source, &destination, m);
    lastPos = now;
}

void DepthTextureTest::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    Material* m = EnsureMaterial();
    if (!m) return Graphics::Blit(&source, &destination);
    if (Camera* cam = MyCamera()) {
        // The play plane's distance from the camera, 0 at the near plane and 1 at the far one.
        const float distance = CameraWorldToCameraMatrix(*cam).MultiplyPoint({0, 0, 0}).z * -1;
        const float range = cam->farClipPlane - cam->nearClipPlane;
        m->SetFloat("_Depth", range > 0 ? (distance - cam->nearClipPlane) / range : 0);
    }
    Graphics::Blit(&source, &destination, m);
}

}  // namespace kesh
