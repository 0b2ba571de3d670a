/*
 * Turns UI graphics into vertex and index lists, and decides whether a screen point hits them.
 * Meshes gathers the inputs of the geometry into a key and returns the cached meshes while that
 * key is unchanged; otherwise BuildMeshes calls BuildMesh, which runs OnPopulateMesh and then the
 * object's enabled mesh modifiers. Whatever an OnPopulateMesh or ModifyMesh reads must therefore
 * also reach the key, through AppendMeshInputs or `meshVersion`, or a stale mesh is drawn. Raycast
 * is separate: it tests the rectangle and then asks the filters, masks among them, up to the root
 * canvas.
 */
#include "engine/ui/Graphic.h"
#include "engine/core/EngineAccess.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransformUtility.h"

namespace kesh {

// The corners must go round the quad in order, because the two triangles share the diagonal from
// corner 0 to corner 2. Indices count from the vertices already present, so quads can be appended
// to a mesh in progress.
void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) AddVert(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

// ---- Graphic --------------------------------------------------------------------------------

Canvas* Graphic::canvas() const {
    // The walk starts at the graphic's own object, so a canvas beside it counts. Disabled canvases
    // are passed over in favour of one further up.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

void Graphic::BuildMesh(VertexHelper& vh) {
    vh.Clear();
    OnPopulateMesh(vh);
    // Modifiers run in component order, each working on the result of the one before, so swapping
    // two effects can change the mesh. A modifier that is not a Behaviour has no enabled switch
    // and runs regardless.
    for (const auto& c : gameObject()->Components()) {
        auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (modifier && (!b || b->enabled())) modifier->ModifyMesh(vh);
    }
}

namespace {
std::uint64_t meshRebuilds = 0;

// Adds the sprite's contents as well as its pointer, because a sprite edited in place keeps the
// same pointer but needs new UVs or borders.
void AddSprite(MeshKey& key, const Sprite* sprite) {
    key.Add(sprite);
    if (!sprite) return;
    const Texture2D* tex = sprite->texture.get();
    key.Add(tex);
    key.Add(tex ? tex->width() : 0);
    key.Add(tex ? tex->height() : 0);
    key.Add(sprite->rect);
    key.Add(sprite->pivot);
    key.Add(sprite->pixelsPerUnit);
    key.Add(sprite->border);
}
}  // namespace

std::uint64_t Graphic::MeshRebuildCount() { return meshRebuilds; }

// Follows component order and the enabled test, as BuildMesh does, so switching an effect on or
// off or reordering effects changes the key. The type checks come first to spare dynamic_cast
// where the type already settles the answer.
void Graphic::CollectModifiers(std::vector<IMeshModifier*>& out) const {
    static const TypeInfo& transformType = Transform::StaticType();
    static const TypeInfo& effectType = BaseMeshEffect::StaticType();
    for (const auto& c : gameObject()->Components()) {
        Component* comp = c.get();
        const TypeInfo& type = comp->GetType();
        if (type.IsA(transformType) || type.IsA(Graphic::StaticType())) continue;
        IMeshModifier* modifier = type.IsA(effectType) ? static_cast<BaseMeshEffect*>(comp) : dynamic_cast<IMeshModifier*>(comp);
        if (!modifier) continue;
        auto* b = type.IsA(Behaviour::StaticType()) ? static_cast<Behaviour*>(comp) : nullptr;
        if (!b || b->enabled()) out.push_back(modifier);
    }
}

// The result says whether the key covers everything the mesh depends on. The type is compared
// exactly, so a subclass that does not override this yields false and is rebuilt on each call to
// Meshes, which costs time but cannot show a stale mesh.
bool Graphic::AppendMeshInputs(MeshKey&) const {
    const TypeInfo& type = GetType();
    return &type == &Graphic::StaticType() || &type == &MaskableGraphic::StaticType();
}

void Graphic::BuildMeshes(std::vector<GraphicMesh>& out) {
    // A plain graphic has one mesh with one texture. Resizing rather than clearing keeps the first
    // element for reuse.
    out.resize(1);
    BuildMesh(out[0].vh);
    out[0].texture = Ptr<Texture2D>(mainTexture());
}

const std::vector<GraphicMesh>& Graphic::Meshes() {
    PrepareMeshInputs();
    nextKey.Clear();
    nextKey.Add(meshVersion);
    nextKey.Add(DrawColor());
    RectTransform* rt = rectTransform();
    // Records whether a rect transform exists before its values, so the two cases give different
    // keys.
    nextKey.Add(rt != nullptr);
    if (rt) {
        nextKey.Add(rt->rect());
        nextKey.Add(rt->pivot);
    }
    nextKey.Add(mainTexture());
    bool known = AppendMeshInputs(nextKey);
    // Shared by the graphics on a thread to avoid an allocation per call. An AppendMeshInputs
    // called from the loop below must not call Meshes itself, as that would clear the list being
    // walked.
    static thread_local std::vector<IMeshModifier*> modifiers;
    modifiers.clear();
    CollectModifiers(modifiers);
    for (IMeshModifier* m : modifiers) {
        nextKey.Add(m);
        // The call stands left of && so that each modifier adds its inputs even once `known` is
        // false.
        known = m->AppendMeshInputs(nextKey) && known;
    }
    // A texture destroyed since the build leaves a mesh to build again.
    bool texturesAlive = true;
    // A destroyed texture tests false while its raw pointer is still set; a mesh that never had a
    // texture has a null raw pointer and passes.
    for (const GraphicMesh& m : meshes) texturesAlive = texturesAlive && (m.texture || !EngineAccess::Raw(&m.texture));
    if (known && meshesBuilt && texturesAlive && nextKey == meshKey) return meshes;
    // Swapping keeps both keys' storage, so the next call fills the old buffer again.
    meshKey.swap(nextKey);
    meshesBuilt = true;
    ++meshRebuilds;
    BuildMeshes(meshes);
    return meshes;
}

namespace {
void AddQuad(VertexHelper& vh, Vector2 p0, Vector2 p1, Color c, Vector2 uv0, Vector2 uv1) {
    // uv0 belongs to the bottom-left corner p0, uv1 to the top-right corner p1.
    UIVertex q[4] = {{{p0.x, p0.y, 0}, c, {uv0.x, uv0.y}},
                     {{p0.x, p1.y, 0}, c, {uv0.x, uv1.y}},
                     {{p1.x, p1.y, 0}, c, {uv1.x, uv1.y}},
                     {{p1.x, p0.y, 0}, c, {uv1.x, uv0.y}}};
    vh.AddUIVertexQuad(q);
}
}  // namespace

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    // Without a rect transform the quad collapses to an empty rectangle.
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    AddQuad(vh, r.min(), r.max(), DrawColor(), {0, 1}, {1, 0});
}

// Checks geometry and filters only; `raycastTarget` is not read here, so callers must test it
// themselves. One refusing filter is enough to reject the point, and filters on the graphic's own
// object count too.
bool Graphic::Raycast(Vector2 sp) const {
    if (!isActiveAndEnabled() || !rectTransform()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp)) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->Components()) {
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
            auto* b = dynamic_cast<const Behaviour*>(c.get());
            if (!filter || (b && !b->enabled())) continue;
            if (!filter->IsRaycastLocationValid(sp)) return false;
        }
        // Filters above the root canvas do not apply.
        if (auto* cv = t->gameObject()->GetComponent<Canvas>(); cv && cv->enabled() && cv->isRootCanvas()) break;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// ---- Image ----------------------------------------------------------------------------------

Texture2D* Image::mainTexture() const { return sprite ? sprite->texture.get() : nullptr; }

// Sprite pixels per canvas unit. A sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels of it span 32 units. A zero or negative reference falls back to 100 and such a multiplier
// to 1, which keeps them from spoiling the division.
float Image::pixelsPerUnit() const {
    float spritePpu = sprite ? sprite->pixelsPerUnit : 100.f;
    Canvas* c = canvas();
    float refPpu = c ? c->referencePixelsPerUnit : 100.f;
    float ppu = spritePpu / (refPpu > 0 ? refPpu : 100.f);
    return ppu * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.f);
}

float Image::preferredWidth() const {
    if (!sprite) return 0;
    return sprite->rect.width / pixelsPerUnit();
}
float Image::preferredHeight() const {
    if (!sprite) return 0;
    return sprite->rect.height / pixelsPerUnit();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // The anchors are brought together first because sizeDelta equals the size only when they
    // coincide; on stretched anchors it would be added to the anchored span.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {preferredWidth(), preferredHeight()};
    SetAllDirty();
}

bool Image::AppendMeshInputs(MeshKey& key) const {
    AddSprite(key, sprite.get());
    key.Add(type);
    key.Add(preserveAspect);
    key.Add(fillCenter);
    key.Add(fillMethod);
    key.Add(fillAmount);
    key.Add(fillClockwise);
    key.Add(fillOrigin);
    // The resolved value also takes in the canvas's reference and the multiplier, so a change to
    // either rebuilds the borders and tiles.
    key.Add(pixelsPerUnit());
    return &GetType() == &Image::StaticType();
}

// Shrinks the rectangle to the sprite's aspect, and the pivot decides how the spare space is
// split. A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so the height becomes 50
// and, with pivot.y at 0.5, y moves up by 25. The caller must have checked that a rect transform
// exists.
Rect Image::DrawingRect() const {
    Rect r = rectTransform()->rect();
    if (!preserveAspect || !sprite || sprite->rect.height <= 0 || r.height <= 0) return r;
    float spriteRatio = sprite->rect.width / sprite->rect.height;
    float rectRatio = r.width / r.height;
    RectTransform* rt = rectTransform();
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * rt->pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * rt->pivot.x;
        r.width = w;
    }
    return r;
}

namespace {
struct SpriteUV {
    Vector2 bl{0, 1}, tr{1, 0};  // v = 0 at the top
    // Maps a fraction of the sprite, counted from its bottom left, to texture coordinates. It does
    // not clamp, so fractions outside 0 to 1 land outside the sprite.
    Vector2 At(Vector2 frac) const { return {bl.x + (tr.x - bl.x) * frac.x, bl.y + (tr.y - bl.y) * frac.y}; }
};
SpriteUV UVOf(const Sprite* s) {
    SpriteUV uv;
    if (!s) return uv;
    Vector2 c[4];
    s->CornerUVs(c);
    uv.bl = c[0];
    uv.tr = c[2];
    return uv;
}
}  // namespace

void Image::OnPopulateMesh(VertexHelper& vh) {
    if (!rectTransform()) return;
    Rect r = DrawingRect();
    bool hasBorder = sprite && (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0);
    switch (type) {
        case ImageType::Simple:
            GenerateSimple(vh, r);
            break;
        case ImageType::Sliced:
            // GenerateSliced reads the sprite unchecked, and this test is what keeps a null sprite
            // away from it.
            if (hasBorder)
                GenerateSliced(vh, r);
            else
                GenerateSimple(vh, r);
            break;
        case ImageType::Tiled:
            GenerateTiled(vh, r);
            break;
        case ImageType::Filled:
            GenerateFilled(vh, r);
            break;
    }
}

void Image::GenerateSimple(VertexHelper& vh, Rect r) const {
    SpriteUV uv = UVOf(sprite.get());
    AddQuad(vh, r.min(), r.max(), DrawColor(), uv.bl, uv.tr);
}

void Image::GenerateSliced(VertexHelper& vh, Rect r) const {
    SpriteUV uv = UVOf(sprite.get());
    Vector4 b = sprite->border;  // left, bottom, right, top in sprite pixels
    float ppu = pixelsPerUnit();
    float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
    // Borders larger than the rectangle shrink in proportion.
    if (left + right > r.width && left + right > 0) {
        // For example, side borders of 30 and 30 in a width of 40 give k = 2/3 and 20 each. The
        // middle column then has no width and is skipped in the loop below.
        float k = r.width / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k, top *= k;
    }
    float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    Vector2 size = sprite->rect.size();
    // Taken from the unshrunk border, so a corner squeezed on screen still shows its whole
    // artwork. A left border of 25 on a 100 pixel sprite ends at 0.25.
    float us[4] = {0, b.x / size.x, 1 - b.z / size.x, 1};
    float vs[4] = {0, b.y / size.y, 1 - b.w / size.y, 1};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter && x == 1 && y == 1) continue;
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, DrawColor(), uv.At({us[x], vs[y]}), uv.At({us[x + 1], vs[y + 1]}));
        }
    }
}

void Image::GenerateTiled(VertexHelper& vh, Rect r) const {
    SpriteUV uv = UVOf(sprite.get());
    float ppu = pixelsPerUnit();
    // Without a sprite the tile is the whole rectangle, which comes to a single quad.
    Vector2 tile = sprite ? sprite->rect.size() / ppu : r.size();
    if (tile.x <= 0 || tile.y <= 0) return;
    // Guard against huge meshes from tiny tiles.
    constexpr int kMaxTiles = 10000;
    // Over the limit, tiles grow and take the rectangle's aspect: 2x2 tiles in 1000x1000 would
    // make 250000 quads, so the tile becomes 10x10, 100 each way.
    if ((r.width / tile.x) * (r.height / tile.y) > kMaxTiles) tile = r.size() / std::sqrt(static_cast<float>(kMaxTiles));
    // The small margin keeps rounding in the repeated additions from adding a sliver of a row or
    // column at the far edge.
    for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += tile.y) {
        for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tile.x) {
            float x1 = std::min(x + tile.x, r.xMax()), y1 = std::min(y + tile.y, r.yMax());
            // The last tile is cut, not squeezed: with 40 wide tiles in a width of 100, the third
            // runs from 80 to 100 and shows half of the sprite.
            Vector2 frac{(x1 - x) / tile.x, (y1 - y) / tile.y};
            AddQuad(vh, {x, y}, {x1, y1}, DrawColor(), uv.bl, uv.At(frac));
        }
    }
}

namespace {
// Where a ray from `c` at `degrees` leaves the rectangle.
Vector2 RayToRectEdge(Rect r, Vector2 c, float degrees) {
    float a = degrees * Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    // Cosine and sine of right angles can come out as tiny non-zero values. With `c` on an edge, a
    // tiny step towards that edge gives a distance of 0, and a ray running along the edge would
    // collapse onto `c`.
    if (std::fabs(dx) < 1e-6f) dx = 0;
    if (std::fabs(dy) < 1e-6f) dy = 0;
    float t = 1e30f;
    if (dx > 0) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < 0) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 0) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < 0) t = std::min(t, (r.yMin() - c.y) / dy);
    if (t > 1e29f) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}
}  // namespace

// Linear methods trim one quad; radial ones build a triangle fan around a point. In both, UVs come
// from a vertex's place in the full rectangle, so filling uncovers the picture instead of
// stretching it.
void Image::GenerateFilled(VertexHelper& vh, Rect r) const {
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    SpriteUV uv = UVOf(sprite.get());
    auto uvAt = [&](Vector2 p) { return uv.At({(p.x - r.x) / r.width, (p.y - r.y) / r.height}); };
    Color col = DrawColor();
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Vector2 p0 = r.min(), p1 = r.max();
        bool horizontal = fillMethod == FillMethod::Horizontal;
        // References into the corners, so moving one trims the quad. For a span of 0 to 200 and an
        // amount of 0.25, origin 0 keeps 0 to 50 and another origin keeps 150 to 200.
        float& lo = horizontal ? p0.x : p0.y;
        float& hi = horizontal ? p1.x : p1.y;
        float len = (hi - lo) * amount;
        if (fillOrigin == 0)
            hi = lo + len;
        else
            lo = hi - len;
        AddQuad(vh, p0, p1, col, uvAt(p0), uvAt(p1));
        return;
    }
    if (r.width <= 0 || r.height <= 0) return;
    // The fan is built in the unit square and stretched over the rectangle, so the filled share
    // of the area follows the amount whatever the aspect.
    const Rect unit{0, 0, 1, 1};
    auto toRect = [&](Vector2 u) { return Vector2{r.x + u.x * r.width, r.y + u.y * r.height}; };
    Vector2 c{0.5f, 0.5f};
    float start = 0, full = 360;
    // Keeps the index inside the four-entry tables below, whatever value the field holds.
    int o = fillOrigin & 3;
    // Angles grow counterclockwise, so a clockwise fill counts them down.
    float dir = fillClockwise ? -1.f : 1.f;
    if (fillMethod == FillMethod::Radial360) {
        static const float origins[4] = {-90, 180, 90, 0};  // bottom, left, top, right
        start = origins[o];
    } else if (fillMethod == FillMethod::Radial180) {
        // The fan's centre is the middle of the bottom, left, top or right edge, and `inward`
        // points from there into the rectangle.
        static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float inward[4] = {90, 0, -90, 180};
        c = centres[o];
        full = 180;
        // Half the sweep back from the inward direction. Bottom origin, clockwise: 90 + 90 = 180,
        // so the fill runs from the left over the top to the right.
        start = inward[o] - dir * 90;
    } else {
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float inward[4] = {45, -45, -135, 135};
        c = corners[o];
        full = 90;
        // Bottom-left corner, clockwise: 45 + 45 = 90, so the fill starts along the left edge and
        // ends along the bottom one.
        start = inward[o] - dir * 45;
    }
    float sweep = full * amount;
    // Points along the edge: the start, each corner inside the sweep, the end.
    std::vector<std::pair<float, Vector2>> edge;
    edge.push_back({0.f, RayToRectEdge(unit, c, start)});
    const Vector2 unitCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (Vector2 k : unitCorners) {
        Vector2 d = k - c;
        // The fan's own centre can be one of the corners, and it has no direction from itself.
        if (d.SqrMagnitude() < 1e-8f) continue;
        float ang = std::atan2(d.y, d.x) * Rad2Deg;
        // Degrees travelled from the start in the fill's direction; the sweep test and the sort
        // need this counted upwards from 0.
        float rel = NormalizeAngle((ang - start) * dir);
        // The margins drop corners that coincide with the start or end point, which are added
        // separately. Radial360 from the bottom, clockwise, at amount 0.5 starts at -90 and sweeps
        // 180: the left corners come in at 45 and 135, the right ones fall outside.
        if (rel > 1e-4f && rel < sweep - 1e-4f) edge.push_back({rel, k});
    }
    edge.push_back({sweep, RayToRectEdge(unit, c, start + dir * sweep)});
    // The corner table is not in sweep order, and the fan joins neighbouring points.
    std::sort(edge.begin(), edge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int centre = vh.currentVertCount();
    Vector2 cp = toRect(c);
    vh.AddVert({cp.x, cp.y, 0}, col, uvAt(cp));
    for (auto& [rel, u] : edge) {
        Vector2 p = toRect(u);
        vh.AddVert({p.x, p.y, 0}, col, uvAt(p));
    }
    // Each pair of neighbours makes a triangle with the centre, so the four points of that half
    // fill give three triangles.
    for (size_t i = 0; i + 1 < edge.size(); ++i) vh.AddTriangle(centre, centre + 1 + static_cast<int>(i), centre + 2 + static_cast<int>(i));
}

// ---- RawImage -------------------------------------------------------------------------------

Texture2D* RawImage::mainTexture() const { return texture.get(); }

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    rt->anchorMax = rt->anchorMin;
    // Only the shown part of the texture counts: a uvRect width of 0.5 on a 256 pixel texture
    // gives 128.
    rt->sizeDelta = {texture->width() * uvRect.width, texture->height() * uvRect.height};
    SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    if (!rectTransform()) return;
    Rect r = rectTransform()->rect();
    // uvRect counts v up from the bottom; the renderer counts it down from the top.
    AddQuad(vh, r.min(), r.max(), DrawColor(), {uvRect.xMin(), 1 - uvRect.yMin()}, {uvRect.xMax(), 1 - uvRect.yMax()});
}

bool RawImage::AppendMeshInputs(MeshKey& key) const {
    // Meshes has already added the texture itself through mainTexture.
    const Texture2D* tex = texture.get();
    key.Add(tex ? tex->width() : 0);
    key.Add(tex ? tex->height() : 0);
    key.Add(uvRect);
    return &GetType() == &RawImage::StaticType();
}

// ---- masks ----------------------------------------------------------------------------------

Rect Mask::WorldRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? RectTransformUtility::ScreenRect(rt) : Rect{};
}

bool Mask::IsRaycastLocationValid(Vector2 sp) const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // A mask that is inactive or has no rect transform lets each point through, so it never blocks
    // what it does not clip.
    return !isActiveAndEnabled() || !rt || RectTransformUtility::RectangleContainsScreenPoint(rt, sp);
}

Rect RectMask2D::WorldRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return {};
    Rect r = RectTransformUtility::ScreenRect(rt);
    Vector3 scale = rt->lossyScale();
    // Padding runs left, bottom, right, top in local units and is scaled to world size: a left
    // padding of 10 at scale 2 moves that edge in by 20. Negative padding widens the area.
    return Rect::MinMax(r.xMin() + padding.x * scale.x, r.yMin() + padding.y * scale.y, r.xMax() - padding.z * scale.x,
                        r.yMax() - padding.w * scale.y);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 sp) const {
    if (!isActiveAndEnabled()) return true;
    // Uses the padded rectangle, so points in the padding are refused; points exactly on its
    // border are accepted.
    Rect r = WorldRect();
    return sp.x >= r.xMin() && sp.x <= r.xMax() && sp.y >= r.yMin() && sp.y <= r.yMax();
}

// ---- effects --------------------------------------------------------------------------------

void BaseMeshEffect::OnEnable() {
    // The graphic's mesh must be rebuilt with the effect, and likewise without it in OnDisable.
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}
void BaseMeshEffect::OnDisable() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

// Puts a tinted, shifted copy of `original` in front of what `vh` already holds. The copied
// indices stay valid as they are because their vertices land at the start, while the existing ones
// move up: with a four-vertex quad, 0 to 3 become 4 to 7.
void Shadow::ApplyShadow(VertexHelper& vh, const VertexHelper& original, Vector2 offset) const {
    // The copy goes first so the original draws over it.
    std::vector<UIVertex> verts;
    std::vector<int> indices;
    for (UIVertex v : original.vertices) {
        v.position.x += offset.x;
        v.position.y += offset.y;
        Color c = effectColor;
        if (useGraphicAlpha) c.a *= v.color.a;
        v.color = c;
        verts.push_back(v);
    }
    int shift = static_cast<int>(verts.size());
    indices = original.indices;
    for (int& i : vh.indices) i += shift;
    vh.vertices.insert(vh.vertices.begin(), verts.begin(), verts.end());
    vh.indices.insert(vh.indices.begin(), indices.begin(), indices.end());
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    VertexHelper original = vh;
    ApplyShadow(vh, original, effectDistance);
}

bool Shadow::AppendMeshInputs(MeshKey& key) const {
    key.Add(effectColor);
    key.Add(effectDistance);
    key.Add(useGraphicAlpha);
    // ModifyMesh also depends on the object being active, while CollectModifiers tests only the
    // component's enabled flag.
    key.Add(isActiveAndEnabled());
    const TypeInfo& type = GetType();
    // Outline is accepted too, since it reads the same settings as Shadow.
    return &type == &Shadow::StaticType() || &type == &Outline::StaticType();
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    // Each pass must copy the untouched mesh. Copying the growing `vh` would double it each time,
    // taking 4 vertices to 64 instead of 20.
    VertexHelper original = vh;
    Vector2 d = effectDistance;
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    for (Vector2 o : offsets) ApplyShadow(vh, original, o);
}

}  // namespace kesh

KESH_TYPE(kesh::Graphic) {
    KESH_FIELDS(kesh::Graphic, color, raycastTarget, material);
    t.Method("SetNativeSize", &kesh::Graphic::SetNativeSize);
}
KESH_TYPE(kesh::MaskableGraphic) { KESH_FIELDS(kesh::MaskableGraphic, maskable); }
KESH_TYPE(kesh::Image) {
    KESH_FIELDS(kesh::Image, sprite, type, preserveAspect, fillCenter, fillMethod, fillAmount, fillClockwise, fillOrigin,
                pixelsPerUnitMultiplier);
}
KESH_TYPE(kesh::RawImage) { KESH_FIELDS(kesh::RawImage, texture, uvRect); }
KESH_TYPE(kesh::Mask) { KESH_FIELDS(kesh::Mask, showMaskGraphic); }
KESH_TYPE(kesh::RectMask2D) { KESH_FIELDS(kesh::RectMask2D, padding); }
KESH_TYPE(kesh::BaseMeshEffect) {}
KESH_TYPE(kesh::Shadow) { KESH_FIELDS(kesh::Shadow, effectColor, effectDistance, useGraphicAlpha); }
// Outline has no fields of its own; its settings are those of Shadow.
KESH_TYPE(kesh::Outline) {}
