#include "engine/render/ImageEffects.h"

#include <map>
#include <set>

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

// Applies `f(Color) -> Color` to every pixel of source into destination (same size).
template <class F>
void PerPixel(RenderTexture& src, RenderTexture& dst, F f) {
    if (dst.width() != src.width() || dst.height() != src.height()) dst.Reinitialize(src.width(), src.height());
    std::vector<Color32> px = src.GetPixels32();
    for (auto& p : px) {
        Color c = f(ToColor(p));
        c.a = p.a / 255.f;
        p = ToColor32(c);
    }
    dst.SetPixels32(px);
    dst.Apply();
}

// One horizontal and one vertical box pass of `radius` pixels, the radius per pixel from `radiusAt`.
template <class R>
void BoxBlur(RenderTexture& src, RenderTexture& dst, R radiusAt) {
    int w = src.width(), h = src.height();
    if (dst.width() != w || dst.height() != h) dst.Reinitialize(w, h);
    const std::vector<Color32>& in = src.Raw();
    std::vector<Color32> mid(in.size()), out(in.size());
    auto pass = [&](const std::vector<Color32>& a, std::vector<Color32>& b, int dx, int dy) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int r = std::max(0, radiusAt(x, y));
                int acc[4] = {0, 0, 0, 0}, n = 0;
                for (int k = -r; k <= r; ++k) {
                    int sx = std::clamp(x + k * dx, 0, w - 1), sy = std::clamp(y + k * dy, 0, h - 1);
                    const Color32& c = a[static_cast<size_t>(sy) * w + sx];
                    acc[0] += c.r, acc[1] += c.g, acc[2] += c.b, acc[3] += c.a, ++n;
                }
                b[static_cast<size_t>(y) * w + x] = {static_cast<uint8_t>(acc[0] / n), static_cast<uint8_t>(acc[1] / n),
                                                     static_cast<uint8_t>(acc[2] / n), static_cast<uint8_t>(acc[3] / n)};
            }
    };
    pass(in, mid, 1, 0);
    pass(mid, out, 0, 1);
    dst.SetPixels32(out);
    dst.Apply();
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
    return it == known.end() ? nullptr : it->second.get();
}

void Graphics::Blit(const Texture2D* source, RenderTexture* destination, const Material* material) {
    if (!source || !destination) return;
    int w = destination->width(), h = destination->height();
    if (w == 0 || h == 0) {
        destination->Reinitialize(source->width(), source->height());
        w = source->width(), h = source->height();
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
    if (radius == 0 || iterations <= 0) return Graphics::Blit(&source, &destination);
    RenderTexture* tmp = RenderTexture::GetTemporary(source.width(), source.height());
    Graphics::Blit(&source, tmp);
    for (int i = 0; i < iterations; ++i) BoxBlur(*tmp, *tmp, [&](int, int) { return radius; });
    Graphics::Blit(tmp, &destination);
    RenderTexture::ReleaseTemporary(tmp);
}

void BrightnessFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    PerPixel(source, destination, [&](Color c) { return c * brightness; });
}

void FocusBlurFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    float cx = source.width() / 2.f, cy = source.height() / 2.f;
    float maxD = std::sqrt(cx * cx + cy * cy);
    BoxBlur(source, destination, [&](int x, int y) {
        float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / std::max(1.f, maxD);
        return static_cast<int>(std::lround(size * d * d));
    });
}

void FishEyeFilter::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    int w = source.width(), h = source.height();
    if (destination.width() != w || destination.height() != h) destination.Reinitialize(w, h);
    std::vector<Color32> px(static_cast<size_t>(w) * h);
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

}  // namespace kesh
