#include "engine/render/RenderDevice.h"
#include "engine/core/EngineAccess.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <unordered_set>

#include "engine/core/ChangeVersions.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlEvents.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"

namespace kesh {

namespace {
struct CachedTexture {
    Ptr<Texture2D> source;
    std::uint64_t version = 0;
    SDL_Texture* texture = nullptr;
};

struct DeviceState {
    bool open = false, headless = true, eventsInit = false, videoInit = false;
    SDL_Surface* target = nullptr;
    SDL_Renderer* soft = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* windowRenderer = nullptr;
    SDL_Texture* windowTexture = nullptr;
    std::map<int, CachedTexture> textures;
    // Window runs on an accelerated renderer draw into a target texture of the design size
    // instead of the software surface; pixels are read back only when something needs them.
    bool gpu = false;
    SDL_Texture* gpuTarget = nullptr;
    SDL_Texture* gpuUpload = nullptr;
    // Quarter-size targets of the bloom on the window's renderer; `bloomOnTargets` goes off for
    // good when the renderer cannot blend what it needs, and the bloom reads the frame back.
    SDL_Texture* bloomA = nullptr;
    SDL_Texture* bloomB = nullptr;
    bool bloomOnTargets = true;
    RenderStats stats;
    std::vector<int> hooks;
    int shotCounter = 0, captures = 0;
    bool shotRequested = false;
    // Window runs: CPU time of each frame per scene, for the figures logged at shutdown.
    struct FrameCpu {
        std::vector<float> thread, driver, process;  // ms: the game's thread, its time in drawing calls, all threads
    };
    std::map<std::string, FrameCpu> frameCpu;
    double lastThread = -1, lastProcess = -1;
    // The last frame's lights and their version: unchanged lights keep it, so lit meshes kept
    // by renderers stay good.
    LightField lastLights;
    std::uint64_t lightsVersion = 0;
    // ChangeVersions::LayerWrites as of the last frame's build.
    std::uint64_t layerWritesSeen = 0;
    // SortingLayers::Version as of the last frame's build.
    unsigned sortingLayersSeen = 0;
};

DeviceState& D() {
    static DeviceState d;
    return d;
}

// The renderer every frame is drawn with.
SDL_Renderer* R() { return D().gpu ? D().windowRenderer : D().soft; }

bool EnsureTarget() {
    auto& d = D();
    if (d.gpu) {
        if (!d.gpuTarget)
            d.gpuTarget = SDL_CreateTexture(d.windowRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, Display::DesignWidth,
                                            Display::DesignHeight);
        if (d.gpuTarget) {
            SDL_SetRenderTarget(d.windowRenderer, d.gpuTarget);
            return true;
        }
        Debug::LogError(std::string("render: no target texture, drawing in software: ") + SDL_GetError());
        d.gpu = false;
    }
    if (d.soft) return true;
    d.target = SDL_CreateRGBSurfaceWithFormat(0, Display::DesignWidth, Display::DesignHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!d.target) {
        Debug::LogError(std::string("render: cannot create the target: ") + SDL_GetError());
        return false;
    }
    d.soft = SDL_CreateSoftwareRenderer(d.target);
    if (!d.soft) {
        Debug::LogError(std::string("render: cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(d.target);
        d.target = nullptr;
        return false;
    }
    return true;
}

void DropTextures() {
    for (auto& [id, t] : D().textures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    D().textures.clear();
}

SDL_BlendMode SdlBlend(BlendMode b) {
    switch (b) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

SDL_Texture* Upload(Texture2D* tex) {
    auto& d = D();
    if (!tex || tex->width() == 0 || tex->height() == 0) return nullptr;
    CachedTexture& c = d.textures[tex->GetInstanceID()];
    if (c.texture && c.source.get() == tex && c.version == tex->Version()) return c.texture;
    if (c.texture && (c.source.get() != tex || !c.source)) {
        SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
    }
    if (c.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
        if (w != tex->width() || h != tex->height()) {
            SDL_DestroyTexture(c.texture);
            c.texture = nullptr;
        }
    }
    if (!c.texture) {
        c.texture = SDL_CreateTexture(R(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->width(), tex->height());
        if (!c.texture) return nullptr;
    }
    ImageData img = tex->ToImage();
    SDL_UpdateTexture(c.texture, nullptr, img.pixels.data(), img.width * 4);
    SDL_SetTextureScaleMode(c.texture, tex->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    c.source = Ptr<Texture2D>(tex);
    c.version = tex->Version();
    return c.texture;
}

void SweepTextures() {
    for (auto it = D().textures.begin(); it != D().textures.end();) {
        if (!it->second.source) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = D().textures.erase(it);
        } else {
            ++it;
        }
    }
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// The software renderer maps a texture over a triangle in 32-bit fixed point: once the
// triangle's area (in half pixels, doubled) times its largest texel coordinate passes 2^31 the
// sums wrap and it reads outside the texture. That is a large texture scaled or stretched over
// much of the screen. Such a mesh is drawn as its triangles split at their midpoints, every one
// to the same depth: shared edges are cut at the same points (no cracks), and uvs on whole
// texels stay on whole texels (the renderer rounds a vertex's uv to a texel).
namespace soft_split {
constexpr double Limit = 1u << 30;
constexpr int MaxDepth = 8;                 // each level quarters a triangle
constexpr size_t MaxTriangles = 1u << 20;  // a mesh that needs more is not drawn

struct Vertex {
    float x, y, r, g, b, a, u, v;
};

Vertex From(const SDL_Vertex& s) {
    return {s.position.x, s.position.y, float(s.color.r), float(s.color.g), float(s.color.b), float(s.color.a), s.tex_coord.x, s.tex_coord.y};
}

Uint8 Byte(float c) { return static_cast<Uint8>(std::lround(std::clamp(c, 0.f, 255.f))); }

SDL_Vertex To(const Vertex& v) { return {{v.x, v.y}, {Byte(v.r), Byte(v.g), Byte(v.b), Byte(v.a)}, {v.u, v.v}}; }

// The same value whichever end comes first.
Vertex Mid(const Vertex& p, const Vertex& q) {
    auto m = [](float a, float b) { return (a + b) * 0.5f; };
    return {m(p.x, q.x), m(p.y, q.y), m(p.r, q.r), m(p.g, q.g), m(p.b, q.b), m(p.a, q.a), m(p.u, q.u), m(p.v, q.v)};
}

// The renderer's fixed-point load of a triangle whose texture's larger side is `texels`.
double Load(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double texels) {
    const SDL_FPoint &p = a.position, &q = b.position, &r = c.position;
    const double area = std::fabs((double(q.x) - p.x) * (double(r.y) - p.y) - (double(q.y) - p.y) * (double(r.x) - p.x));
    double reach = 1;
    for (const SDL_Vertex* v : {&a, &b, &c}) reach = std::max({reach, std::fabs(double(v->tex_coord.x)), std::fabs(double(v->tex_coord.y))});
    return 4 * area * (reach * texels + 1);
}

// Levels of splitting that bring the load under the bound; MaxDepth + 1 when none does.
int DepthFor(double load) {
    if (!std::isfinite(load)) return MaxDepth + 1;
    int depth = 0;
    while (load >= Limit && depth <= MaxDepth) {
        load /= 4;
        ++depth;
    }
    return depth;
}

// Whether the renderer would take the triangle for half of an upright rectangle copied from an
// upright texture rectangle: it has a horizontal and a vertical edge. Such a pair of triangles is
// drawn as a scaled copy, which keeps mirrors but not a turn of the texture against the screen.
bool UprightLegs(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    int horizontal = 0, vertical = 0;
    for (auto [p, q] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&c, &a}}) {
        horizontal += p->position.y == q->position.y;
        vertical += p->position.x == q->position.x;
    }
    return horizontal > 0 && vertical > 0;
}

// Whether the texture runs turned against the screen over the triangle: u changes along the
// screen's y or v along its x (a quarter turn, or any turn or skew).
bool TurnedTexture(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const double ex1 = double(b.position.x) - a.position.x, ey1 = double(b.position.y) - a.position.y;
    const double ex2 = double(c.position.x) - a.position.x, ey2 = double(c.position.y) - a.position.y;
    const double det = ex1 * ey2 - ex2 * ey1;
    if (det == 0) return false;
    const double du1 = double(b.tex_coord.x) - a.tex_coord.x, dv1 = double(b.tex_coord.y) - a.tex_coord.y;
    const double du2 = double(c.tex_coord.x) - a.tex_coord.x, dv2 = double(c.tex_coord.y) - a.tex_coord.y;
    // The screen-to-texture map's cross terms: du/dy and dv/dx.
    const double dudy = (ex1 * du2 - ex2 * du1) / det, dvdx = (ey2 * dv1 - ey1 * dv2) / det;
    const double dudx = (ey2 * du1 - ey1 * du2) / det, dvdy = (ex1 * dv2 - ex2 * dv1) / det;
    const double scale = std::fabs(dudx) + std::fabs(dvdy) + std::fabs(dudy) + std::fabs(dvdx);
    return scale > 0 && std::fabs(dudy) + std::fabs(dvdx) > 1e-6 * scale;
}

void Split(const Vertex& a, const Vertex& b, const Vertex& c, int depth, std::vector<SDL_Vertex>& out) {
    if (depth == 0) {
        out.push_back(To(a));
        out.push_back(To(b));
        out.push_back(To(c));
        return;
    }
    const Vertex ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
    Split(a, ab, ca, depth - 1, out);
    Split(ab, b, bc, depth - 1, out);
    Split(ca, bc, c, depth - 1, out);
    Split(ab, bc, ca, depth - 1, out);
}
}  // namespace soft_split

// Draws a mesh whose vertices map to target pixels (top-left origin) through `toPixel`.
template <class F>
void DrawMeshSdl(const DrawMesh& mesh, BlendMode blend, F toPixel) {
    static std::vector<SDL_Vertex> verts;
    verts.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const DrawVertex& v = mesh.vertices[i];
        Vector2 p = toPixel(v.position);
        verts[i].position = {p.x, p.y};
        verts[i].color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        verts[i].tex_coord = {v.uv.x, v.uv.y};
    }
    SDL_Texture* tex = mesh.texture ? Upload(mesh.texture.get()) : nullptr;
    if (mesh.texture && !tex) return;
    if (tex) SDL_SetTextureBlendMode(tex, SdlBlend(blend));
    SDL_SetRenderDrawBlendMode(R(), SdlBlend(blend));
    const auto count = static_cast<int>(verts.size());
    const std::vector<int>& idx = mesh.indices;
    if (tex && !D().gpu) {
        const double texels = std::max(mesh.texture->width(), mesh.texture->height());
        int depth = 0;
        bool turned = false;
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            if (idx[i] < 0 || idx[i] >= count || idx[i + 1] < 0 || idx[i + 1] >= count || idx[i + 2] < 0 || idx[i + 2] >= count) return;
            const SDL_Vertex &a = verts[idx[i]], &b = verts[idx[i + 1]], &c = verts[idx[i + 2]];
            depth = std::max(depth, soft_split::DepthFor(soft_split::Load(a, b, c, texels)));
            turned = turned || (soft_split::UprightLegs(a, b, c) && soft_split::TurnedTexture(a, b, c));
        }
        if (turned && depth == 0) {
            // One triangle a call: the renderer pairs triangles of one call into copies.
            for (size_t i = 0; i + 2 < idx.size(); i += 3) SDL_RenderGeometry(R(), tex, verts.data(), count, &idx[i], 3);
            D().stats.triangles += static_cast<int>(idx.size() / 3);
            return;
        }
        if (depth > 0) {
            const size_t triangles = idx.size() / 3;
            if (depth > soft_split::MaxDepth || triangles << (2 * depth) > soft_split::MaxTriangles) return;
            static std::vector<SDL_Vertex> split;
            split.clear();
            for (size_t i = 0; i + 2 < idx.size(); i += 3)
                soft_split::Split(soft_split::From(verts[idx[i]]), soft_split::From(verts[idx[i + 1]]), soft_split::From(verts[idx[i + 2]]),
                                  depth, split);
            if (turned)
                for (size_t i = 0; i + 2 < split.size(); i += 3) SDL_RenderGeometry(R(), tex, &split[i], 3, nullptr, 0);
            else
                SDL_RenderGeometry(R(), tex, split.data(), static_cast<int>(split.size()), nullptr, 0);
            D().stats.triangles += static_cast<int>(triangles);
            return;
        }
    }
    SDL_RenderGeometry(R(), tex, verts.data(), count, idx.data(), static_cast<int>(idx.size()));
    D().stats.triangles += static_cast<int>(mesh.indices.size() / 3);
}

struct PassEntry {
    const WorldDrawItem* world = nullptr;
    const ScreenDrawItem* screen = nullptr;
    int layer, order, innerLayer, innerOrder;
    float depth;
    std::uintptr_t group;
    std::uint64_t sequence;
};

bool PassBefore(const PassEntry& a, const PassEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.group != b.group) return a.group < b.group;
    if (a.innerLayer != b.innerLayer) return a.innerLayer < b.innerLayer;
    if (a.innerOrder != b.innerOrder) return a.innerOrder < b.innerOrder;
    return a.sequence < b.sequence;
}

void FillRect(Rect designRect, Color c) {
    SDL_Rect r{static_cast<int>(designRect.x), Display::DesignHeight - static_cast<int>(designRect.yMax()),
               static_cast<int>(designRect.width), static_cast<int>(designRect.height)};
    SDL_SetRenderDrawBlendMode(R(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(R(), Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderFillRect(R(), &r);
}

// Changes the clip only when it differs from the last one set: every change ends a batch.
void SetClip(bool clip, Rect designRect) {
    static bool lastClip = false;
    static SDL_Rect last{};
    if (!clip) {
        if (lastClip) SDL_RenderSetClipRect(R(), nullptr);
        lastClip = false;
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(designRect.x)), Display::DesignHeight - static_cast<int>(std::ceil(designRect.yMax())),
               static_cast<int>(std::ceil(designRect.width)), static_cast<int>(std::ceil(designRect.height))};
    if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
    if (lastClip && r.x == last.x && r.y == last.y && r.w == last.w && r.h == last.h) return;
    SDL_RenderSetClipRect(R(), &r);
    lastClip = true;
    last = r;
}

void DrawCamera(const Camera& cam, const DrawList& list) {
    Rect px = cam.pixelRect();
    if (px.width <= 0 || px.height <= 0) return;
    if (cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox) FillRect(px, cam.backgroundColor);
    static std::vector<PassEntry> pass;
    pass.clear();
    const bool sorted = list.WorldSorted();
    for (size_t n = 0; n < list.World().size(); ++n) {
        const WorldDrawItem& w = list.World()[sorted ? list.WorldOrder()[n] : n];
        if (!cam.SeesLayer(w.objectLayer)) continue;
        PassEntry e;
        e.world = &w;
        e.layer = w.inGroup ? w.groupLayer : w.sortingLayer;
        e.order = w.inGroup ? w.groupOrder : w.sortingOrder;
        e.innerLayer = w.sortingLayer;
        e.innerOrder = w.sortingOrder;
        e.depth = w.depth;
        e.group = w.inGroup ? w.groupKey : 0;
        e.sequence = w.sequence;
        pass.push_back(e);
    }
    // Sorted world items need sorting again only when camera-space canvas items join them.
    size_t sortedCount = list.WorldSorted() ? pass.size() : 0;
    float camZ = cam.transform()->position().z;
    for (const auto& s : list.Screen()) {
        if (s.camera.get() != &cam) continue;
        PassEntry e;
        e.screen = &s;
        e.layer = e.innerLayer = s.sortingLayer;
        e.order = e.innerOrder = s.sortingOrder;
        e.depth = camZ + s.planeDistance;
        e.group = 0;
        e.sequence = s.sequence;
        pass.push_back(e);
    }
    if (pass.size() > sortedCount) std::stable_sort(pass.begin(), pass.end(), PassBefore);
    Vector3 c = cam.transform()->position();
    float ppu = cam.PixelsPerUnit();
    float cx = px.x + px.width / 2, cy = px.y + px.height / 2;
    const float H = static_cast<float>(Display::DesignHeight);
    for (const auto& e : pass) {
        if (e.world) {
            SetClip(true, px);
            DrawMeshSdl(e.world->mesh, e.world->blend, [&](Vector2 p) {
                return Vector2{cx + (p.x - c.x) * ppu, H - (cy + (p.y - c.y) * ppu)};
            });
        } else {
            SetClip(true, e.screen->clip
                              ? Rect::MinMax(std::max(px.x, e.screen->clipRect.x), std::max(px.y, e.screen->clipRect.y),
                                             std::min(px.xMax(), e.screen->clipRect.xMax()), std::min(px.yMax(), e.screen->clipRect.yMax()))
                              : px);
            DrawMeshSdl(e.screen->mesh, e.screen->blend, [&](Vector2 p) { return Vector2{p.x, H - p.y}; });
        }
    }
    SetClip(false, {});
}

// The target's pixels, rows from the top, into `img` (its buffer kept when the size is the same).
void ReadFrame(ImageData& img) {
    auto& d = D();
    img.width = Display::DesignWidth;
    img.height = Display::DesignHeight;
    img.pixels.resize(static_cast<size_t>(img.width) * img.height);
    SDL_RenderFlush(R());
    if (d.gpu) {
        SDL_SetRenderTarget(d.windowRenderer, d.gpuTarget);
        SDL_RenderReadPixels(d.windowRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), img.width * 4);
        return;
    }
    for (int y = 0; y < img.height; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * img.width], static_cast<Uint8*>(d.target->pixels) + y * d.target->pitch,
                    static_cast<size_t>(img.width) * 4);
}

ImageData ReadFrame() {
    ImageData img;
    ReadFrame(img);
    return img;
}

void WriteFrame(const ImageData& img) {
    auto& d = D();
    if (d.gpu) {
        if (!d.gpuUpload)
            d.gpuUpload = SDL_CreateTexture(d.windowRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, Display::DesignWidth,
                                            Display::DesignHeight);
        if (!d.gpuUpload) return;
        SDL_UpdateTexture(d.gpuUpload, nullptr, img.pixels.data(), img.width * 4);
        SDL_SetTextureBlendMode(d.gpuUpload, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(d.windowRenderer, d.gpuTarget);
        SetClip(false, {});
        SDL_RenderCopy(d.windowRenderer, d.gpuUpload, nullptr, nullptr);
        return;
    }
    SDL_RenderFlush(d.soft);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(static_cast<Uint8*>(d.target->pixels) + y * d.target->pitch, &img.pixels[static_cast<size_t>(y) * img.width],
                    static_cast<size_t>(img.width) * 4);
}

// The camera's image effects, in component order, on its viewport of the target. The frame, the
// two images the effects pass along and the list are kept between frames; a camera without an
// enabled effect reads nothing back.
void ApplyImageEffects(const Camera& cam) {
    static std::vector<ImageEffect*> effects;
    effects.clear();
    static const TypeInfo& effectType = ImageEffect::StaticType();
    for (auto& c : cam.gameObject()->Components())
        if (c->GetType().IsA(effectType))
            if (auto* e = static_cast<ImageEffect*>(c.get()); e->isActiveAndEnabled()) effects.push_back(e);
    if (effects.empty()) return;
    Rect px = cam.pixelRect();
    int x0 = static_cast<int>(px.x), y0 = static_cast<int>(px.y), w = static_cast<int>(px.width), h = static_cast<int>(px.height);
    if (w <= 0 || h <= 0) return;
    static ImageData frame;
    ReadFrame(frame);
    auto row = [&](int y) { return &frame.pixels[static_cast<size_t>(Display::DesignHeight - 1 - (y0 + y)) * frame.width + x0]; };  // y up
    static RenderTexture a, b;
    if (a.width() != w || a.height() != h) a.Reinitialize(w, h);
    // Each frame's second image starts clear, as a fresh one would.
    b.Reinitialize(w, h);
    static std::vector<Color32> px32;
    px32.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) std::memcpy(&px32[static_cast<size_t>(y) * w], row(y), static_cast<size_t>(w) * 4);
    a.SetPixels32(px32);
    a.Apply();
    RenderTexture *src = &a, *dst = &b;
    for (ImageEffect* e : effects) {
        e->OnRenderImage(*src, *dst);
        std::swap(src, dst);
    }
    const auto& out = src->Raw();
    if (static_cast<int>(out.size()) != w * h) return;
    for (int y = 0; y < h; ++y) std::memcpy(row(y), &out[static_cast<size_t>(y) * w], static_cast<size_t>(w) * 4);
    WriteFrame(frame);
}

// The bloom on the window renderer's textures: a quarter-size copy of the frame, the threshold
// taken off by a subtracting blend, a box blur of offset copies added together, and the result
// added back over the frame. False when the renderer cannot do one of the steps.
// The glow is found on a copy downsampled `BloomScale` times a side and box-blurred `BloomRadius`
// texels each way: a reach of 12 design pixels, with few fragments for a renderer that shades on
// the CPU (every pass but the last works on a 320 x 180 copy).
constexpr int BloomScale = 6, BloomRadius = 2;

bool BloomOnTargets(float intensity, float threshold, Color tint) {
    auto& d = D();
    SDL_Renderer* r = d.windowRenderer;
    const int q = BloomScale, W = Display::DesignWidth / q, H = Display::DesignHeight / q;
    for (SDL_Texture** t : {&d.bloomA, &d.bloomB}) {
        if (*t) continue;
        *t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, W, H);
        if (!*t) return false;
        SDL_SetTextureScaleMode(*t, SDL_ScaleModeLinear);
    }
    // One operation for colour and alpha (some renderers take no other); alpha is kept.
    static const SDL_BlendMode subtract =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_SUBTRACT, SDL_BLENDFACTOR_ZERO,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_SUBTRACT);
    static const SDL_BlendMode add = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                                                SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    bool ok = true;
    auto check = [&](int rc) { ok = ok && rc == 0; };
    SetClip(false, {});
    // Bright pass on the copy: max(colour - threshold, 0).
    check(SDL_SetRenderTarget(r, d.bloomA));
    SDL_ScaleMode frameScale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(d.gpuTarget, &frameScale);
    check(SDL_SetTextureBlendMode(d.gpuTarget, SDL_BLENDMODE_NONE));
    check(SDL_SetTextureScaleMode(d.gpuTarget, SDL_ScaleModeLinear));
    check(SDL_RenderCopy(r, d.gpuTarget, nullptr, nullptr));
    SDL_SetTextureScaleMode(d.gpuTarget, frameScale);
    Uint8 t = Channel(threshold);
    check(SDL_SetRenderDrawBlendMode(r, subtract));
    check(SDL_SetRenderDrawColor(r, t, t, t, 0));
    check(SDL_RenderFillRect(r, nullptr));
    check(SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE));
    // Box blur, one pass per axis.
    const int radius = BloomRadius;
    const Uint8 share = static_cast<Uint8>(255 / (2 * radius + 1));
    auto pass = [&](SDL_Texture* from, SDL_Texture* to, int dx, int dy) {
        check(SDL_SetRenderTarget(r, to));
        check(SDL_SetRenderDrawColor(r, 0, 0, 0, 255));
        check(SDL_RenderClear(r));
        check(SDL_SetTextureBlendMode(from, add));
        check(SDL_SetTextureColorMod(from, share, share, share));
        for (int k = -radius; k <= radius; ++k) {
            SDL_Rect at{k * dx, k * dy, W, H};
            check(SDL_RenderCopy(r, from, nullptr, &at));
        }
        SDL_SetTextureColorMod(from, 255, 255, 255);
    };
    pass(d.bloomA, d.bloomB, 1, 0);
    pass(d.bloomB, d.bloomA, 0, 1);
    // Added back over the frame; an intensity above one adds the light again.
    check(SDL_SetRenderTarget(r, d.gpuTarget));
    check(SDL_SetTextureBlendMode(d.bloomA, add));
    for (float left = intensity; ok && left > 0; left -= 1) {
        float k = std::min(left, 1.f);
        check(SDL_SetTextureColorMod(d.bloomA, Channel(k * tint.r), Channel(k * tint.g), Channel(k * tint.b)));
        check(SDL_RenderCopy(r, d.bloomA, nullptr, nullptr));
    }
    SDL_SetTextureColorMod(d.bloomA, 255, 255, 255);
    SDL_SetRenderTarget(r, d.gpuTarget);
    return ok;
}

// Bloom: what is brighter than the threshold spreads a little light around it, on a quarter-size copy.
void ApplyBloom() {
    float intensity = 0, threshold = 1;
    Color tint = Color::white();
    for (Volume* v : Volume::All()) {
        if (!v->isActiveAndEnabled() || EngineAccess::TemplateFlag(v->gameObject())) continue;
        float w = std::clamp(v->weight, 0.f, 1.f);
        if (w * v->bloomIntensity <= intensity) continue;
        intensity = w * v->bloomIntensity;
        threshold = v->bloomThreshold;
        tint = v->bloomTint;
    }
    if (intensity <= 0) return;
    auto& d = D();
    if (d.gpu && d.bloomOnTargets) {
        if (BloomOnTargets(intensity, threshold, tint)) return;
        // The frame may hold part of it: the readback bloom takes over from the next frame.
        Debug::LogWarning(std::string("render: bloom reads the frame back: ") + SDL_GetError());
        d.bloomOnTargets = false;
        return;
    }
    ImageData frame = ReadFrame();
    const int q = BloomScale, W = frame.width / q, H = frame.height / q;
    std::vector<float> bright(static_cast<size_t>(W) * H * 3, 0.f), blur(bright.size(), 0.f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Color32& p = frame.pixels[static_cast<size_t>(y * q) * frame.width + x * q];
            float r = p.r / 255.f, g = p.g / 255.f, b = p.b / 255.f;
            float lum = std::max({r, g, b});
            float k = lum > threshold ? (lum - threshold) / std::max(lum, 1e-4f) : 0.f;
            size_t i = (static_cast<size_t>(y) * W + x) * 3;
            bright[i] = r * k, bright[i + 1] = g * k, bright[i + 2] = b * k;
        }
    const int radius = BloomRadius;
    auto boxPass = [&](const std::vector<float>& in, std::vector<float>& out, int dx, int dy) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                float acc[3] = {0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    int sx = std::clamp(x + k * dx, 0, W - 1), sy = std::clamp(y + k * dy, 0, H - 1);
                    size_t i = (static_cast<size_t>(sy) * W + sx) * 3;
                    acc[0] += in[i], acc[1] += in[i + 1], acc[2] += in[i + 2];
                }
                size_t o = (static_cast<size_t>(y) * W + x) * 3;
                for (int c = 0; c < 3; ++c) out[o + c] = acc[c] / (2 * radius + 1);
            }
    };
    boxPass(bright, blur, 1, 0);
    boxPass(blur, bright, 0, 1);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            size_t i = (static_cast<size_t>(std::min(y / q, H - 1)) * W + std::min(x / q, W - 1)) * 3;
            Color32& p = frame.pixels[static_cast<size_t>(y) * frame.width + x];
            p.r = Channel(p.r / 255.f + bright[i] * intensity * tint.r);
            p.g = Channel(p.g / 255.f + bright[i + 1] * intensity * tint.g);
            p.b = Channel(p.b / 255.f + bright[i + 2] * intensity * tint.b);
        }
    WriteFrame(frame);
}

void Present() {
    auto& d = D();
    if (!d.window || !d.windowRenderer) return;
    SDL_Texture* shown = d.gpuTarget;
    if (d.gpu) SDL_SetRenderTarget(d.windowRenderer, nullptr);
    if (!d.gpu && !d.windowTexture) {
        d.windowTexture = SDL_CreateTexture(d.windowRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, Display::DesignWidth,
                                            Display::DesignHeight);
        if (!d.windowTexture) return;
        SDL_SetTextureScaleMode(d.windowTexture, SDL_ScaleModeLinear);
    }
    if (!d.gpu) {
        SDL_UpdateTexture(d.windowTexture, nullptr, d.target->pixels, d.target->pitch);
        shown = d.windowTexture;
    }
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(d.windowRenderer, &ww, &wh);
    float scale = std::min(static_cast<float>(ww) / Display::DesignWidth, static_cast<float>(wh) / Display::DesignHeight);
    SDL_Rect dst{static_cast<int>((ww - Display::DesignWidth * scale) / 2), static_cast<int>((wh - Display::DesignHeight * scale) / 2),
                 static_cast<int>(Display::DesignWidth * scale), static_cast<int>(Display::DesignHeight * scale)};
    SDL_SetRenderDrawColor(d.windowRenderer, 0, 0, 0, 255);
    SDL_RenderClear(d.windowRenderer);
    SDL_RenderSetClipRect(d.windowRenderer, nullptr);
    SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(d.windowRenderer, shown, nullptr, &dst);
    SDL_RenderPresent(d.windowRenderer);
}

void PumpEvents() {
    if (!D().eventsInit) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        SdlEvents::OnEvent().Invoke(e);
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) D().shotRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    EngineAccess::SetFocus<Application>(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    EngineAccess::SetFocus<Application>(false);
                break;
            default:
                break;
        }
    }
}

// A camera's culling mask and world view, found once per frame rather than per renderer (and
// kept by value: a visibility notice may destroy the camera).
struct CameraView {
    int cullingMask;
    Rect view;
};

// Seen by any of the cameras: the box lo..hi (x, y) meets a view whose mask takes `layer`.
bool SeenBy(const float lo[2], const float hi[2], const std::vector<CameraView>& cams, int layer) {
    for (const CameraView& c : cams) {
        if (!Camera::MaskSeesLayer(c.cullingMask, layer)) continue;
        const Rect& v = c.view;
        if (hi[0] >= v.x && lo[0] <= v.xMax() && hi[1] >= v.y && lo[1] <= v.yMax()) return true;
    }
    return false;
}

bool SeenBy(const Bounds& b, const std::vector<CameraView>& cams, int layer) {
    const Vector3 lo = b.min(), hi = b.max();
    const float l[2] = {lo.x, lo.y}, h[2] = {hi.x, hi.y};
    return SeenBy(l, h, cams, layer);
}

void CaptureRequested() {
    auto& d = D();
    if (!d.shotRequested) return;
    d.shotRequested = false;
    char name[32];
    std::snprintf(name, sizeof name, "shot-%04d", ++d.shotCounter);
    Screenshot::CaptureToFolder(name);
}

double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The scene a frame's figures go to: the newest loaded one, so that scenes loaded additively
// under the active one (the tour's samples under Main) are told apart.
const Scene* FrameScene() {
    const auto& all = SceneList::All();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isLoaded && it->get() != SceneList::PersistentIfAny()) return it->get();
    return nullptr;
}

// One frame's CPU time, from the end of the last frame's drawing to the end of this one's.
void NoteFrameCpu(double driverMs) {
    auto& d = D();
    const double thread = CpuMs(CLOCK_THREAD_CPUTIME_ID), process = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    if (d.lastThread >= 0) {
        const Scene* scene = FrameScene();
        auto& f = d.frameCpu[scene ? scene->name : std::string()];
        f.thread.push_back(static_cast<float>(thread - d.lastThread));
        f.driver.push_back(static_cast<float>(driverMs));
        f.process.push_back(static_cast<float>(process - d.lastProcess));
    }
    d.lastThread = thread;
    d.lastProcess = process;
}

float Median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void LogFrameCpu() {
    for (auto& [scene, f] : D().frameCpu) {
        std::vector<float> own(f.thread.size());
        for (size_t i = 0; i < own.size(); ++i) own[i] = f.thread[i] - f.driver[i];
        char line[256];
        std::snprintf(line, sizeof line,
                      "render: frame CPU in %s: %zu frames, median ms: game thread %.3f, own %.3f, drawing calls %.3f, all threads %.3f",
                      scene.empty() ? "(no scene)" : scene.c_str(), f.thread.size(), Median(f.thread), Median(own), Median(f.driver),
                      Median(f.process));
        Debug::Log(line);
    }
    D().frameCpu.clear();
    D().lastThread = D().lastProcess = -1;
}

void RenderPhase() {
    RenderDevice::BuildFrame(DrawList::Current());
    if (D().window) {
        const double before = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        RenderDevice::Rasterise(DrawList::Current());
        Present();
        NoteFrameCpu(CpuMs(CLOCK_THREAD_CPUTIME_ID) - before);
    }
    CaptureRequested();
}

void ModuleInit() {
    const EngineConfig& c = Engine::Config();
    EngineAccess::Reload<SortingLayers>();
    D().stats = {};
    D().shotCounter = 0;
    // A new run's counts start again: every record is read afresh at its first frame.
    D().layerWritesSeen = ~std::uint64_t{0};
    D().sortingLayersSeen = ~0u;
    EngineAccess::Open<RenderDevice>(c.headless, c.windowWidth, c.windowHeight, c.fullScreen);
    D().hooks.push_back(Engine::AddHook(EnginePhase::Input, PumpEvents, -100));
    D().hooks.push_back(Engine::AddHook(EnginePhase::Render, RenderPhase, 100));
}

void ModuleBeforeShutdown() {
    if (!Engine::Config().screenshotDir.empty()) Screenshot::CaptureToFolder("final");
}

void ModuleShutdown() {
    LogFrameCpu();
    for (int id : D().hooks) Engine::RemoveHook(id);
    D().hooks.clear();
    DrawList::Current().Clear();
    EngineAccess::Close<RenderDevice>();
}

}  // namespace

// Part of the library's registration.
void RegisterRenderModule() { Engine::RegisterModule({"render", -50, ModuleInit, ModuleBeforeShutdown, ModuleShutdown}); }

void RenderDevice::BuildFrame(DrawList& list) {
    auto& d = D();
    list.Clear();
    LightField lights;
    lights.Gather();
    if (d.lightsVersion == 0 || !lights.SameLights(d.lastLights)) {
        ++d.lightsVersion;
        d.lastLights = lights;
    }
    lights.SetVersion(d.lightsVersion);
    RenderContext ctx(list, lights);
    static std::vector<CameraView> cams;
    cams.clear();
    static std::vector<Camera*> live;
    Camera::AllCameras(live);
    for (Camera* c : live) cams.push_back({c->cullingMask, c->WorldViewRect()});
    // A copy of the records, kept across frames: building or a visibility message may add or
    // destroy renderers. Once one is destroyed, the rest of the copy is checked against the live list.
    static std::vector<DrawRecord> records;
    {
        const std::span<const DrawRecord> all = Renderer::Records();
        records.assign(all.begin(), all.end());
    }
    std::uint64_t removals = EngineAccess::Removals<Renderer>();
    auto stillAlive = [&](size_t from) {
        if (EngineAccess::Removals<Renderer>() == removals) return;
        removals = EngineAccess::Removals<Renderer>();
        std::unordered_set<const Renderer*> live(Renderer::All().begin(), Renderer::All().end());
        for (size_t i = from; i < records.size(); ++i)
            if (!live.count(records[i].renderer)) records[i].renderer = nullptr;
    };
    // A layer written anywhere is looked up again everywhere.
    const std::uint64_t layerWrites = ChangeVersions::LayerWrites();
    const bool layersKept = layerWrites == d.layerWritesSeen;
    d.layerWritesSeen = layerWrites;
    // Read in place (ChangeVersions::Of's lookup once a frame, not once a sprite).
    const std::vector<std::uint32_t>& versions = ChangeVersions::Run().versions;
    auto versionOf = [&versions](std::uint32_t slot) { return slot < versions.size() ? versions[slot] : 0u; };
    // Kept quads stand for their sprites while nothing else the item comes from can have changed:
    // no lights, no sorting groups, the same sorting layers, and no renderer written since the
    // records were copied (a write while building is seen by the renderer itself).
    const unsigned sortingLayers = SortingLayers::Version();
    const bool quadsKept = layersKept && sortingLayers == d.sortingLayersSeen && lights.Empty() && EngineAccess::Count<SortingGroup>() == 0;
    d.sortingLayersSeen = sortingLayers;
    const std::uint64_t& drawWrites = Renderer::Run().drawWrites;
    const std::uint64_t drawWritesBefore = drawWrites;
    // A plain sprite renderer (not a subclass) builds its item and bounds in one pass.
    static const TypeInfo& spriteType = SpriteRenderer::StaticType();
    for (size_t i = 0; i < records.size(); ++i) {
        const DrawRecord& rec = records[i];
        Renderer* r = rec.renderer;
        if (!r) continue;
        // While the object's version is the one seen, the record stands for the object and its transform.
        const bool kept = rec.kept && layersKept && versionOf(rec.changeSlot) == rec.versionSeen;
        if (kept && quadsKept && rec.keep != DrawKeep::None && drawWrites == drawWritesBefore) {
            if (rec.keep == DrawKeep::Hidden) continue;
            // The renderer's own handle keeps the sprite's alive: a dead sprite reads null here.
            const Object* art = rec.spriteHandle->object;
            if (art && static_cast<const Sprite*>(art)->ShapeVersion() == rec.spriteShape) {
                if (!list.AddKeptQuad(rec.itemStamp)) static_cast<SpriteRenderer*>(r)->AddKeptItem(list);
                const bool seen = SeenBy(rec.boundsMin, rec.boundsMax, cams, rec.objectLayer);
                if (seen != rec.visible) {
                    EngineAccess::SetVisible(r, seen);
                    stillAlive(i);
                }
                continue;
            }
        }
        bool objectDrawn = rec.objectDrawn;
        int objectLayer = rec.objectLayer;
        std::uint32_t slot = rec.changeSlot, version = rec.versionSeen;
        if (!kept) {
            GameObject* go = r->gameObject();
            slot = ChangeVersions::SlotOf(*EngineAccess::OwnerCore(r));
            // Taken before reading: a change while building moves it on, and the next frame looks again.
            version = ChangeVersions::Of(slot);
            objectDrawn = go->activeInHierarchy() && !EngineAccess::TemplateFlag(go);
            objectLayer = go->layer;
        }
        // Read before building: a write while building must leave the record changed.
        const std::uint64_t writesBefore = drawWrites;
        bool drawn = r->enabled() && objectDrawn && !r->forceRenderingOff;
        if (drawn && r->plainSprite < 0) r->plainSprite = &r->GetType() == &spriteType ? 1 : 0;
        if (drawn && r->plainSprite == 1) {
            Bounds b = static_cast<SpriteRenderer*>(r)->BuildDrawAndBounds(ctx, objectLayer, kept);
            EngineAccess::SetVisible(r, SeenBy(b, cams, objectLayer));
        } else {
            if (drawn) r->BuildDraw(ctx);
            stillAlive(i);
            if (!records[i].renderer) continue;
            EngineAccess::SetVisible(r, drawn && SeenBy(r->bounds(), cams, objectLayer));
        }
        stillAlive(i);
        if (kept || !records[i].renderer) continue;
        // Keep what was read, for the frames while the object stays as it is.
        if (DrawRecord* held = r->Internal_Record()) {
            const std::uint64_t stamp = r->CleanWorldStamp();
            held->changeSlot = slot;
            held->versionSeen = version;
            held->objectDrawn = objectDrawn;
            held->objectLayer = objectLayer;
            // An undrawn object's activation moves its version on; a drawn sprite's quad must be current.
            held->kept = drawWrites == writesBefore &&
                         (!objectDrawn || (stamp != 0 && (r->plainSprite != 1 || static_cast<SpriteRenderer*>(r)->QuadKeptAt(stamp))));
            held->visible = r->isVisible();
            held->keep = DrawKeep::None;
            if (held->kept && !drawn && !held->visible)
                held->keep = DrawKeep::Hidden;
            else if (held->kept && drawn && r->plainSprite == 1 && static_cast<SpriteRenderer*>(r)->KeepItem(*held))
                held->keep = DrawKeep::Quad;
        }
    }
    records.clear();
    EngineAccess::RunSources<DrawList>(list);
    list.SortWorld();
    d.stats.worldItems = static_cast<int>(list.World().size());
    d.stats.screenItems = static_cast<int>(list.Screen().size());
    ++d.stats.framesBuilt;
}

void RenderDevice::Rasterise(const DrawList& list) {
    auto& d = D();
    if (!EnsureTarget()) return;
    SweepTextures();
    d.stats.triangles = 0;
    SetClip(true, {0, 0, 1, 1});
    SetClip(false, {});
    SDL_SetRenderDrawColor(R(), 0, 0, 0, 255);
    SDL_RenderClear(R());
    static std::vector<Camera*> cams;
    Camera::AllCameras(cams);
    for (Camera* cam : cams) {
        DrawCamera(*cam, list);
        ApplyImageEffects(*cam);
    }
    ApplyBloom();
    std::vector<const ScreenDrawItem*> overlay;
    for (const auto& s : list.Screen())
        if (!s.camera) overlay.push_back(&s);
    std::stable_sort(overlay.begin(), overlay.end(), [](const ScreenDrawItem* a, const ScreenDrawItem* b) {
        return a->sortKey != b->sortKey ? a->sortKey < b->sortKey : a->sequence < b->sequence;
    });
    const float H = static_cast<float>(Display::DesignHeight);
    for (const ScreenDrawItem* s : overlay) {
        SetClip(s->clip, s->clipRect);
        DrawMeshSdl(s->mesh, s->blend, [&](Vector2 p) { return Vector2{p.x, H - p.y}; });
    }
    SetClip(false, {});
    SDL_RenderFlush(R());
    d.stats.framesRasterised = d.stats.framesBuilt;
}

ImageData RenderDevice::FramePixels() {
    auto& d = D();
    ImageData img;
    if (d.stats.framesBuilt == 0) BuildFrame(DrawList::Current());
    if (!EnsureTarget()) return img;
    if (d.stats.framesRasterised != d.stats.framesBuilt || d.window == nullptr) Rasterise(DrawList::Current());
    return ReadFrame();
}

const RenderStats& RenderDevice::Stats() { return D().stats; }

bool RenderDevice::Internal_Open(bool headless, int windowWidth, int windowHeight, bool fullScreen) {
    auto& d = D();
    if (d.open) return true;
    d.headless = headless;
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) d.eventsInit = true;
    if (!headless) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Debug::LogError(std::string("render: no video device, drawing offscreen: ") + SDL_GetError());
        } else {
            d.videoInit = true;
            Uint32 flags = SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            d.window = SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(1, windowWidth), std::max(1, windowHeight), flags);
            if (d.window) d.windowRenderer = SDL_CreateRenderer(d.window, -1, 0);
            SDL_RendererInfo info{};
            const char* force = std::getenv("KESH_SOFTWARE_RENDER");
            if (d.windowRenderer && SDL_GetRendererInfo(d.windowRenderer, &info) == 0 && !(force && *force == '1'))
                d.gpu = (info.flags & SDL_RENDERER_ACCELERATED) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
            if (d.windowRenderer)
                Debug::Log(std::string("render: window on the ") + (info.name ? info.name : "?") + " renderer, drawing " +
                           (d.gpu ? "on it" : "in software"));
            if (!d.window || !d.windowRenderer)
                Debug::LogError(std::string("render: cannot open the window, drawing offscreen: ") + SDL_GetError());
        }
    }
    d.open = true;
    return true;
}

void RenderDevice::Internal_Close() {
    auto& d = D();
    DropTextures();
    if (d.gpuTarget) SDL_DestroyTexture(d.gpuTarget);
    if (d.gpuUpload) SDL_DestroyTexture(d.gpuUpload);
    if (d.bloomA) SDL_DestroyTexture(d.bloomA);
    if (d.bloomB) SDL_DestroyTexture(d.bloomB);
    d.gpuTarget = d.gpuUpload = d.bloomA = d.bloomB = nullptr;
    d.bloomOnTargets = true;
    d.gpu = false;
    if (d.windowTexture) SDL_DestroyTexture(d.windowTexture);
    if (d.windowRenderer) SDL_DestroyRenderer(d.windowRenderer);
    if (d.window) SDL_DestroyWindow(d.window);
    d.windowTexture = nullptr;
    d.windowRenderer = nullptr;
    d.window = nullptr;
    if (d.soft) SDL_DestroyRenderer(d.soft);
    if (d.target) SDL_FreeSurface(d.target);
    d.soft = nullptr;
    d.target = nullptr;
    if (d.videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (d.eventsInit) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    d.videoInit = d.eventsInit = false;
    d.open = false;
}

bool RenderDevice::Internal_IsOpen() { return D().open; }

// ---- screenshots and the display ----------------------------------------------------------------

bool Screenshot::Capture(const std::string& pngPath) {
    ImageData img = RenderDevice::FramePixels();
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(pngPath).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (img.width == 0 || !WritePng(img, pngPath)) {
        Debug::LogError("screenshot: cannot write " + pngPath);
        return false;
    }
    ++D().captures;
    return true;
}

ImageData Screenshot::CapturePixels() { return RenderDevice::FramePixels(); }

std::string Screenshot::CaptureToFolder(const std::string& name) {
    const std::string& dir = Engine::Config().screenshotDir;
    if (dir.empty()) return {};
    std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
    if (!Capture(path)) return {};
    Debug::Log("screenshot: " + path);
    return path;
}

int Screenshot::Count() { return D().captures; }

bool Display::hasWindow() { return D().window != nullptr; }

Resolution Display::windowSize() {
    if (!D().window) return {DesignWidth, DesignHeight};
    int w = 0, h = 0;
    SDL_GetWindowSize(D().window, &w, &h);
    return {w, h};
}

bool Display::fullScreen() { return D().window && (SDL_GetWindowFlags(D().window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Display::SetResolution(int width, int height, bool full) {
    SDL_Window* w = D().window;
    if (!w) return;
    SDL_SetWindowFullscreen(w, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!full) SDL_SetWindowSize(w, std::max(1, width), std::max(1, height));
}

std::vector<Resolution> Display::resolutions() {
    std::vector<Resolution> common{{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    Resolution desktop{DesignWidth, DesignHeight};
    SDL_DisplayMode mode;
    if (D().videoInit && SDL_GetDesktopDisplayMode(0, &mode) == 0) desktop = {mode.w, mode.h};
    std::vector<Resolution> out;
    for (auto r : common)
        if (r.width <= desktop.width && r.height <= desktop.height) out.push_back(r);
    if (std::find(out.begin(), out.end(), desktop) == out.end()) out.push_back(desktop);
    return out;
}

Vector2 Display::WindowToDesign(Vector2 p) {
    Resolution win = windowSize();
    if (!D().window) return {p.x, DesignHeight - p.y};
    int ow = win.width, oh = win.height;
    float scale = std::min(static_cast<float>(ow) / DesignWidth, static_cast<float>(oh) / DesignHeight);
    float ox = (ow - DesignWidth * scale) / 2, oy = (oh - DesignHeight * scale) / 2;
    return {(p.x - ox) / scale, DesignHeight - (p.y - oy) / scale};
}

}  // namespace kesh
