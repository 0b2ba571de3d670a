#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

KESH_ENUM_NAMES(kesh::SpriteDrawMode, "Simple", "Sliced", "Tiled")

KESH_TYPE(kesh::SpriteRenderer) { KESH_FIELDS(kesh::SpriteRenderer, sprite, color, flipX, flipY, drawMode, size); }

KESH_TYPE(kesh::SortingGroup) { KESH_FIELDS(kesh::SortingGroup, sortingLayerName, sortingOrder); }

namespace kesh {

namespace {
int sortingGroups = 0;
}
SortingGroup::SortingGroup() { ++sortingGroups; }
SortingGroup::~SortingGroup() { --sortingGroups; }
int SortingGroup::Internal_Count() { return sortingGroups; }

int SortingGroup::sortingLayerValue() const { return SortingLayers::Value(sortingLayerName); }

namespace {
// Local quad of the sprite (pivot at the origin) in world units.
void LocalQuad(const SpriteRenderer& r, Vector2 lo[1], Vector2 hi[1]) {
    Bounds b = r.sprite->bounds();
    if (r.drawMode != SpriteDrawMode::Simple) {
        Vector2 p = r.sprite->pivot;
        lo[0] = {-p.x * r.size.x, -p.y * r.size.y};
        hi[0] = lo[0] + r.size;
        return;
    }
    lo[0] = b.min();
    hi[0] = b.max();
}

// A sprite's texture rectangle grown by `size` pixels, filled with `color` wherever a pixel within
// `size` of it is opaque. Cached per texture version, rectangle and size.
struct OutlineKey {
    int texture;
    std::uint64_t version;
    int x, y, w, h, size;
    auto operator<=>(const OutlineKey&) const = default;
};

Texture2D* OutlineTexture(const Sprite& s, int size) {
    static std::map<OutlineKey, std::unique_ptr<Texture2D>> cache;
    Texture2D* src = s.texture.get();
    OutlineKey key{src->GetInstanceID(),
                   src->Version(),
                   static_cast<int>(s.rect.x),
                   static_cast<int>(s.rect.y),
                   static_cast<int>(s.rect.width),
                   static_cast<int>(s.rect.height),
                   size};
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    if (cache.size() > 64) cache.clear();
    int w = key.w + 2 * size, h = key.h + 2 * size;
    auto out = std::make_unique<Texture2D>(w, h);
    std::vector<Color32> px(static_cast<size_t>(w) * h, Color32{255, 255, 255, 0});
    for (int y = 0; y < key.h; ++y)
        for (int x = 0; x < key.w; ++x) {
            if (src->GetPixel32(key.x + x, key.y + y).a < 128) continue;
            for (int dy = -size; dy <= size; ++dy)
                for (int dx = -size; dx <= size; ++dx)
                    if (dx * dx + dy * dy <= size * size) px[static_cast<size_t>(y + size + dy) * w + (x + size + dx)].a = 255;
        }
    out->SetPixels32(px);
    out->Apply();
    Texture2D* raw = out.get();
    cache[key] = std::move(out);
    return raw;
}

// Matrix4x4::MultiplyPoint, term for term, inlined for the per-sprite corners.
[[gnu::always_inline]] inline Vector3 Point(const Matrix4x4& m, Vector3 p) {
    float x = m.m[0][0] * p.x + m.m[1][0] * p.y + m.m[2][0] * p.z + m.m[3][0] * 1;
    float y = m.m[0][1] * p.x + m.m[1][1] * p.y + m.m[2][1] * p.z + m.m[3][1] * 1;
    float z = m.m[0][2] * p.x + m.m[1][2] * p.y + m.m[2][2] * p.z + m.m[3][2] * 1;
    float w = m.m[0][3] * p.x + m.m[1][3] * p.y + m.m[2][3] * p.z + m.m[3][3] * 1;
    if (w != 0 && w != 1) return {x / w, y / w, z / w};
    return {x, y, z};
}

// Point for a matrix whose w row is 0 0 0 1 and a finite point: the same sums, no w to test.
[[gnu::always_inline]] inline Vector3 AffinePoint(const Matrix4x4& m, Vector3 p) {
    float x = m.m[0][0] * p.x + m.m[1][0] * p.y + m.m[2][0] * p.z + m.m[3][0] * 1;
    float y = m.m[0][1] * p.x + m.m[1][1] * p.y + m.m[2][1] * p.z + m.m[3][1] * 1;
    float z = m.m[0][2] * p.x + m.m[1][2] * p.y + m.m[2][2] * p.z + m.m[3][2] * 1;
    return {x, y, z};
}

// The sprite's corner uvs with the renderer's flips applied.
void FlippedCornerUVs(const Sprite& sprite, bool flipX, bool flipY, Vector2 uv[4]) {
    sprite.CornerUVs(uv);
    if (flipX) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
    if (flipY) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
}

// Subdivisions per side when point lights are about, so their falloff shows across the sprite.
constexpr int LitGrid = 8;

void AddGrid(DrawMesh& mesh, const Matrix4x4& m, Vector2 lo, Vector2 hi, const Vector2 uv[4], Color c, int n) {
    // uv[0] bottom-left, uv[2] top-right
    if (n == 1) {
        // One quad: the grid's corners for n = 1, the far edges summed as the grid sums them.
        float x1 = lo.x + (hi.x - lo.x), y1 = lo.y + (hi.y - lo.y);
        float u1 = uv[0].x + (uv[2].x - uv[0].x), v1 = uv[0].y + (uv[2].y - uv[0].y);
        const Vector2 pos[4] = {Point(m, {lo.x, lo.y, 0}), Point(m, {lo.x, y1, 0}), Point(m, {x1, y1, 0}), Point(m, {x1, lo.y, 0})};
        const Vector2 uvs[4] = {uv[0], {uv[0].x, v1}, {u1, v1}, {u1, uv[0].y}};
        mesh.AddQuad(pos, uvs, c);
        return;
    }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            float fx0 = static_cast<float>(i) / n, fx1 = static_cast<float>(i + 1) / n;
            float fy0 = static_cast<float>(j) / n, fy1 = static_cast<float>(j + 1) / n;
            auto P = [&](float fx, float fy) -> Vector2 {
                return Point(m, Vector3{lo.x + (hi.x - lo.x) * fx, lo.y + (hi.y - lo.y) * fy, 0});
            };
            auto U = [&](float fx, float fy) -> Vector2 {
                return {uv[0].x + (uv[2].x - uv[0].x) * fx, uv[0].y + (uv[2].y - uv[0].y) * fy};
            };
            Vector2 pos[4] = {P(fx0, fy0), P(fx0, fy1), P(fx1, fy1), P(fx1, fy0)};
            Vector2 uvs[4] = {U(fx0, fy0), U(fx0, fy1), U(fx1, fy1), U(fx1, fy0)};
            mesh.AddQuad(pos, uvs, c);
        }
}
}  // namespace

void SpriteRenderer::AddSlicedOrTiled(DrawMesh& mesh, const Matrix4x4& m, Vector2 lo, Vector2 hi, const Vector2 uv[4], int grid) const {
    // Column and row edges in local units and in uv, from the sprite's borders (left, bottom, right, top).
    float ppu = sprite->pixelsPerUnit;
    Vector4 b = sprite->border;
    float du = uv[2].x - uv[0].x, dv = uv[2].y - uv[0].y;  // dv < 0: v grows downwards
    std::vector<float> xs, us, ys, vs;
    if (drawMode == SpriteDrawMode::Sliced) {
        float l = std::min(b.x / ppu, (hi.x - lo.x) / 2), r = std::min(b.z / ppu, (hi.x - lo.x) / 2);
        float bo = std::min(b.y / ppu, (hi.y - lo.y) / 2), t = std::min(b.w / ppu, (hi.y - lo.y) / 2);
        xs = {lo.x, lo.x + l, hi.x - r, hi.x};
        us = {uv[0].x, uv[0].x + du * b.x / sprite->rect.width, uv[2].x - du * b.z / sprite->rect.width, uv[2].x};
        ys = {lo.y, lo.y + bo, hi.y - t, hi.y};
        vs = {uv[0].y, uv[0].y + dv * b.y / sprite->rect.height, uv[2].y - dv * b.w / sprite->rect.height, uv[2].y};
    } else {
        // Tiled: whole tiles from the lower-left corner, the last one cut.
        float tw = sprite->rect.width / ppu, th = sprite->rect.height / ppu;
        for (float x = lo.x; x < hi.x - 1e-5f; x += tw) {
            float x1 = std::min(hi.x, x + tw);
            xs.push_back(x), xs.push_back(x1);
            us.push_back(uv[0].x), us.push_back(uv[0].x + du * (x1 - x) / tw);
        }
        for (float y = lo.y; y < hi.y - 1e-5f; y += th) {
            float y1 = std::min(hi.y, y + th);
            ys.push_back(y), ys.push_back(y1);
            vs.push_back(uv[0].y), vs.push_back(uv[0].y + dv * (y1 - y) / th);
        }
    }
    bool tiled = drawMode == SpriteDrawMode::Tiled;
    size_t stepX = tiled ? 2 : 1, stepY = tiled ? 2 : 1;
    for (size_t j = 0; j + 1 < ys.size(); j += stepY)
        for (size_t i = 0; i + 1 < xs.size(); i += stepX) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Vector2 cell[4] = {{us[i], vs[j]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j + 1]}, {us[i + 1], vs[j]}};
            AddGrid(mesh, m, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, cell, color, grid);
        }
}

struct SpriteRenderer::ShadedMesh {
    struct Inputs {
        std::uint64_t worldStamp = 0, spriteShape = 0;
        const Texture2D* texture = nullptr;
        std::uint64_t lights = 0;
        Vector2 size;
        Vector4 border;
        Color color, tint;
        int sortingLayer = 0, drawMode = 0;
        bool flipX = false, flipY = false;

        bool Same(const Inputs& o) const {
            return worldStamp == o.worldStamp && spriteShape == o.spriteShape && texture == o.texture && lights == o.lights &&
                   SameBytes(size, o.size) && SameBytes(border, o.border) && SameBytes(color, o.color) && SameBytes(tint, o.tint) && sortingLayer == o.sortingLayer &&
                   drawMode == o.drawMode && flipX == o.flipX && flipY == o.flipY;
        }
    };
    Inputs inputs;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
Renderer& SpriteRenderer::DrawFieldOwner(const void* field, int id) {
    std::size_t at = 0;
    switch (id) {
        case 0: at = offsetof(SpriteRenderer, flipX); break;
        case 1: at = offsetof(SpriteRenderer, flipY); break;
        case 2: at = offsetof(SpriteRenderer, drawMode); break;
        case 3: at = offsetof(SpriteRenderer, color); break;
        case 4: at = offsetof(SpriteRenderer, size); break;
        default: at = offsetof(SpriteRenderer, sprite); break;
    }
    return *reinterpret_cast<SpriteRenderer*>(const_cast<char*>(static_cast<const char*>(field)) - at);
}
#pragma GCC diagnostic pop

SpriteRenderer::SpriteRenderer() = default;
SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::WorldCorners(Vector3 out[4]) const {
    Vector2 lo[1], hi[1];
    if (!sprite) {
        for (int i = 0; i < 4; ++i) out[i] = transform()->position();
        return;
    }
    LocalQuad(*this, lo, hi);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    out[0] = Point(m, {lo[0].x, lo[0].y, 0});
    out[1] = Point(m, {lo[0].x, hi[0].y, 0});
    out[2] = Point(m, {hi[0].x, hi[0].y, 0});
    out[3] = Point(m, {hi[0].x, lo[0].y, 0});
}

namespace {
std::uint64_t quadRefreshes = 0;
}

std::uint64_t SpriteRenderer::QuadRefreshes() { return quadRefreshes; }

std::vector<Renderer::FieldPlace> SpriteRenderer::FrameFields(const SpriteRenderer& r) {
    std::vector<FieldPlace> out;
    AddFieldPlaces(r, out);
    auto place = [&](const auto& field, const char* name, bool frame) { out.push_back(PlaceOf(r, field, name, frame)); };
    place(r.flipX, "flipX", true);
    place(r.flipY, "flipY", true);
    place(r.quadValid, "quadValid", true);
    place(r.drawMode, "drawMode", true);
    place(r.color, "color", true);
    place(r.size, "size", true);
    place(r.sprite, "sprite", true);
    place(r.quadSeen, "quadSeen", true);
    place(r.drawModeSeen, "drawModeSeen", true);
    place(r.flipXSeen, "flipXSeen", true);
    place(r.flipYSeen, "flipYSeen", true);
    place(r.itemTint, "itemTint", true);
    place(r.itemSeen, "itemSeen", true);
    place(r.itemStamp, "itemStamp", true);
    place(r.quadBounds, "quadBounds", true);
    place(r.quadDepth, "quadDepth", false);
    place(r.itemTintSeen, "itemTintSeen", false);
    place(r.itemFields, "itemFields", false);
    place(r.itemCorners, "itemCorners", false);
    place(r.quadPos, "quadPos", false);
    place(r.quadUV, "quadUV", false);
    place(r.quadLo, "quadLo", false);
    place(r.quadHi, "quadHi", false);
    place(r.quadFar, "quadFar", false);
    place(r.keptItemAdded, "keptItemAdded", false);
    return out;
}

[[gnu::always_inline]] inline bool SpriteRenderer::SameShape(const Sprite* s) const {
    // The draw mode compared as an int: a value past a byte never matches the byte kept.
    return quadSeen.spriteShape == (s ? s->ShapeVersion() : 0) && flipXSeen == flipX && flipYSeen == flipY &&
           drawModeSeen == static_cast<int>(drawMode.get()) && SameBytes(quadSeen.size, size.get());
}

[[gnu::always_inline]] inline bool SpriteRenderer::QuadUnchanged(const Transform& t) const {
    // The core's clean stamp spares the transform's lines; 0 means ask the transform.
    const std::uint64_t clean = CleanWorldStamp();
    return quadValid && quadSeen.worldStamp == (clean != 0 ? clean : t.worldStamp()) && SameShape(sprite.get());
}

bool SpriteRenderer::RefreshQuad(const Transform& t) const {
    if (QuadUnchanged(t)) return false;
    const Sprite* s = sprite.get();
    const std::uint64_t stamp = t.worldStamp();
    ++quadRefreshes;
    // The kept item was made from the old quad (wherever the refresh was asked for: bounds() too).
    itemTint = ItemTint::None;
    // A move keeps the local quad and uvs: everything they come from is compared here.
    const bool sameShape = quadValid && s && SameShape(s);
    quadSeen.worldStamp = stamp;
    if (!sameShape) {
        quadSeen.spriteShape = s ? s->ShapeVersion() : 0;
        quadSeen.size = size;
        drawModeSeen = static_cast<unsigned char>(drawMode.get());
        flipXSeen = flipX;
        flipYSeen = flipY;
    }
    quadValid = true;
    if (!s) {
        quadDepth = t.position().z;
        quadBounds = FreshBounds();
        return true;
    }
    if (!sameShape) {
        // The corners and uvs AddGrid makes for a single quad, before the world matrix.
        Vector2 lo[1], hi[1];
        LocalQuad(*this, lo, hi);
        Vector2 uv[4];
        FlippedCornerUVs(*s, flipX, flipY, uv);
        float u1 = uv[0].x + (uv[2].x - uv[0].x), v1 = uv[0].y + (uv[2].y - uv[0].y);
        quadUV[0] = uv[0];
        quadUV[1] = {uv[0].x, v1};
        quadUV[2] = {u1, v1};
        quadUV[3] = {u1, uv[0].y};
        quadLo = lo[0];
        quadHi = hi[0];
        quadFar = {lo[0].x + (hi[0].x - lo[0].x), lo[0].y + (hi[0].y - lo[0].y)};
    }
    const Matrix4x4& m = t.localToWorldMatrix();
    // The translation of the world matrix is the transform's position.
    quadDepth = m.m[3][2];
    const Vector2 lo = quadLo, far = quadFar;
    Vector3 c[4];
    if (m.IsAffine() && std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(far.x) && std::isfinite(far.y)) {
        // Point's w is exactly 1 here (zeros times finite values, plus 1): it would not divide.
        c[0] = AffinePoint(m, {lo.x, lo.y, 0});
        c[1] = AffinePoint(m, {lo.x, far.y, 0});
        c[2] = AffinePoint(m, {far.x, far.y, 0});
        c[3] = AffinePoint(m, {far.x, lo.y, 0});
    } else {
        c[0] = Point(m, {lo.x, lo.y, 0});
        c[1] = Point(m, {lo.x, far.y, 0});
        c[2] = Point(m, {far.x, far.y, 0});
        c[3] = Point(m, {far.x, lo.y, 0});
    }
    for (int i = 0; i < 4; ++i) quadPos[i] = c[i];
    // The far corner summed as AddGrid sums it is nearly always the local quad's own corner; then
    // the bounds come from the corners just made, as QuadBounds would make them.
    if (std::memcmp(&far, &quadHi, sizeof far) == 0)
        quadBounds = CornerBounds(m, c);
    else
        quadBounds = QuadBounds(m, quadLo, quadHi);
    return true;
}

Bounds SpriteRenderer::bounds() const {
    RefreshQuad();
    return quadBounds;
}

Bounds SpriteRenderer::FreshBounds() const {
    if (sprite) {
        Vector2 lo[1], hi[1];
        LocalQuad(*this, lo, hi);
        return QuadBounds(transform()->localToWorldMatrix(), lo[0], hi[0]);
    }
    Vector3 c[4];
    WorldCorners(c);
    Bounds b;
    b.SetMinMax(c[0], c[0]);
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
    return b;
}

namespace {
// An affine matrix that keeps the axes: two opposite corners bound a quad under it.
bool KeepsAxes(const Matrix4x4& m) { return m.IsAffine() && m.m[0][1] == 0 && m.m[1][0] == 0 && m.m[0][2] == 0 && m.m[1][2] == 0; }

Bounds OppositeCorners(Vector3 a, Vector3 b) {
    Bounds out;
    out.SetMinMax({std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
                  {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)});
    return out;
}

Bounds AllCorners(const Vector3 c[4]) {
    Bounds out;
    out.SetMinMax(c[0], c[0]);
    for (int i = 1; i < 4; ++i) out.Encapsulate(c[i]);
    return out;
}
}  // namespace

Bounds SpriteRenderer::QuadBounds(const Matrix4x4& m, Vector2 lo, Vector2 hi) {
    // Not rotated: two opposite corners bound it.
    if (KeepsAxes(m)) return OppositeCorners(Point(m, {lo.x, lo.y, 0}), Point(m, {hi.x, hi.y, 0}));
    // The corners WorldCorners gives.
    const Vector3 c[4] = {Point(m, {lo.x, lo.y, 0}), Point(m, {lo.x, hi.y, 0}), Point(m, {hi.x, hi.y, 0}), Point(m, {hi.x, lo.y, 0})};
    return AllCorners(c);
}

Bounds SpriteRenderer::CornerBounds(const Matrix4x4& m, const Vector3 c[4]) {
    return KeepsAxes(m) ? OppositeCorners(c[0], c[2]) : AllCorners(c);
}

namespace {
// The effects of a renderer's material and block; none without either.
MaterialEffects EffectsOf(const Renderer& r) {
    const Material* m = r.sharedMaterial.get();
    if (!m && !r.HasPropertyBlock()) return {};
    return ResolveEffects(m, &r.PropertyBlock());
}

bool Outlined(const MaterialEffects& fx) { return fx.outline && fx.outlineSize > 0; }
}  // namespace

Bounds SpriteRenderer::BuildDrawAndBounds(RenderContext& ctx) { return BuildDrawAndBounds(ctx, gameObject()->layer, false); }

bool SpriteRenderer::QuadKeptAt(std::uint64_t worldStamp) const { return quadValid && worldStamp != 0 && quadSeen.worldStamp == worldStamp; }

bool SpriteRenderer::KeepItem(DrawRecord& rec) const {
    // A material may change under the renderer without a write to it: such items are asked for.
    const Sprite* s = sprite.get();
    if (!keptItemAdded || !s || sharedMaterial.get() || HasPropertyBlock()) return false;
    rec.spriteHandle = s->Handle().get();
    rec.spriteShape = quadSeen.spriteShape;
    rec.itemStamp = itemStamp;
    const Vector3 lo = quadBounds.min(), hi = quadBounds.max();
    rec.boundsMin[0] = lo.x, rec.boundsMin[1] = lo.y;
    rec.boundsMax[0] = hi.x, rec.boundsMax[1] = hi.y;
    return true;
}

void SpriteRenderer::AddKeptItem(DrawList& list) const { list.AddQuad(itemFields, itemCorners, sprite->texture, itemStamp); }

Bounds SpriteRenderer::BuildDrawAndBounds(RenderContext& ctx, int objectLayer, bool transformKept) {
    keptItemAdded = false;
    if (!ctx.lights.Empty() || (drawMode != SpriteDrawMode::Simple && !flipX && !flipY)) {
        BuildDraw(ctx);
        return bounds();
    }
    // A kept transform has the world matrix the quad was made with: only the sprite's own
    // inputs are compared, and the transform is not read.
    if (!(transformKept && quadValid && SameShape(sprite.get()))) {
        const Transform& t = *transform();
        if (!QuadUnchanged(t)) RefreshQuad(t);
    }
    const Sprite* s = sprite.get();
    if (!s || !s->texture) return quadBounds;
    MaterialEffects fx = EffectsOf(*this);
    if (Outlined(fx)) {
        BuildDraw(ctx);
        return quadBounds;
    }
    if (sortingGroups != 0 || fx.mainTexture) {
        // Sorting groups are looked up on every draw; so is a material's texture.
        ctx.SubmitQuad(*this, s->texture, quadPos, quadUV, color, fx, quadDepth);
        return quadBounds;
    }
    // Compared where they are (a copy made on the stack to compare would be read back before
    // its writes settle); without a material or block the tint is white, and only that is kept.
    const bool plain = !sharedMaterial.get() && !HasPropertyBlock();
    const int layerValue = sortingLayerValue();
    const ItemInputs& seen = itemSeen;
    const bool sameTint = plain ? itemTint == ItemTint::White : itemTint == ItemTint::Kept && SameBytes(itemTintSeen, fx.tint);
    const bool same = sameTint && SameBytes(seen.color, color.get()) && seen.sortingLayer == layerValue && seen.sortingOrder == sortingOrder &&
                      seen.objectLayer == objectLayer;
    if (!same) {
        // The fields and corners SubmitQuad gives the same quad.
        itemSeen = ItemInputs{layerValue, sortingOrder, objectLayer, color};
        itemTint = plain ? ItemTint::White : ItemTint::Kept;
        itemTintSeen = fx.tint;
        itemFields = WorldSortFields{};
        itemFields.sortingLayer = layerValue;
        itemFields.sortingOrder = sortingOrder;
        itemFields.depth = quadDepth;
        itemFields.objectLayer = objectLayer;
        itemFields.sortKey = DrawList::SortKey(itemFields);
        Color c = color * fx.tint;
        for (int i = 0; i < 4; ++i) itemCorners[i] = {quadPos[i], c, quadUV[i]};
        itemStamp = DrawList::NewQuadStamp();
    }
    ctx.list.AddQuad(itemFields, itemCorners, s->texture, itemStamp);
    keptItemAdded = true;
    return quadBounds;
}

void SpriteRenderer::BuildDraw(RenderContext& ctx) {
    if (!sprite || !sprite->texture) return;
    MaterialEffects fx = EffectsOf(*this);
    bool outlined = Outlined(fx);
    int grid = ctx.lights.Empty() ? 1 : LitGrid;
    if (!outlined && grid == 1 && (drawMode == SpriteDrawMode::Simple || flipX || flipY)) {
        // The common case: one quad, from the cache while nothing it depends on changed.
        RefreshQuad();
        ctx.SubmitQuad(*this, sprite->texture, quadPos, quadUV, color, fx, quadDepth);
        return;
    }
    if (outlined) {
        Vector2 lo[1], hi[1];
        LocalQuad(*this, lo, hi);
        const Matrix4x4& m = transform()->localToWorldMatrix();
        int size = std::max(1, static_cast<int>(std::lround(fx.outlineSize)));
        DrawMesh outline;
        outline.texture = Ptr<Texture2D>(OutlineTexture(*sprite, size));
        Vector2 grow = Vector2{1, 1} * (size / sprite->pixelsPerUnit);
        Vector2 ouv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        if (flipX) {
            std::swap(ouv[0], ouv[3]);
            std::swap(ouv[1], ouv[2]);
        }
        Color oc = fx.outlineColor;
        oc.a *= color.a;
        // The outline ignores the tint, so it is drawn with the inverse of it applied.
        Color inv{fx.tint.r > 0 ? oc.r / fx.tint.r : oc.r, fx.tint.g > 0 ? oc.g / fx.tint.g : oc.g, fx.tint.b > 0 ? oc.b / fx.tint.b : oc.b,
                  fx.tint.a > 0 ? oc.a / fx.tint.a : oc.a};
        AddGrid(outline, m, lo[0] - grow, hi[0] + grow, ouv, inv, 1);
        ctx.Submit(*this, std::move(outline), fx, false);
    }
    DrawMesh mesh = ctx.list.TakeMesh();
    mesh.texture = sprite->texture;
    if (outlined || ctx.lights.Version() == 0) {
        BuildMesh(grid, mesh);
        ctx.Submit(*this, std::move(mesh), fx);
        return;
    }
    const ShadedMesh::Inputs now{transform()->worldStamp(), sprite->ShapeVersion(), sprite->texture.get(), ctx.lights.Version(), size,
                                 sprite->border, color, fx.tint, sortingLayerValue(), static_cast<int>(drawMode.get()), flipX, flipY};
    if (shaded && shaded->inputs.Same(now)) {
        mesh.vertices.assign(shaded->vertices.begin(), shaded->vertices.end());
        mesh.indices.assign(shaded->indices.begin(), shaded->indices.end());
    } else {
        BuildMesh(grid, mesh);
        ctx.Shade(*this, mesh, fx);
        if (!shaded) shaded = std::make_unique<ShadedMesh>();
        shaded->inputs = now;
        shaded->vertices = mesh.vertices;
        shaded->indices = mesh.indices;
    }
    ctx.SubmitShaded(*this, std::move(mesh), fx);
}

void SpriteRenderer::BuildMesh(int grid, DrawMesh& mesh) const {
    Vector2 lo[1], hi[1];
    LocalQuad(*this, lo, hi);
    Vector2 uv[4];
    FlippedCornerUVs(*sprite, flipX, flipY, uv);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    if (drawMode == SpriteDrawMode::Simple || (flipX || flipY))
        AddGrid(mesh, m, lo[0], hi[0], uv, color, grid);
    else
        AddSlicedOrTiled(mesh, m, lo[0], hi[0], uv, grid);
}

}  // namespace kesh
