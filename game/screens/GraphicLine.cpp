/*
 * Turns a few control transforms into a curve sampled in the graphic's local space, then lays a
 * textured band over the samples. When a line is drawn, PrepareMeshInputs moves the middles and
 * resamples, AppendMeshInputs puts the outcome into a key, and OnPopulateMesh hands the stored
 * points to BuildBand. The samplings counter stands for the curve in those keys, so it has to rise
 * with each new sampling. The follower does no sampling: it slices the points its line stored last
 * and uses them as its own local coordinates, so the two bands overlap only where both transforms
 * agree.
 */
#include "game/screens/GraphicLine.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/core/util/BezierGenerate.h"

namespace kesh {

namespace {

constexpr float kSqrEpsilon = 1e-10f;  // points closer than 1e-5 count as not moved

bool Moved(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() >= kSqrEpsilon; }

// A colour as the 8-bit channels a vertex stores.
Color ToBytes(Color c) {
    // Clamped before rounding, so a channel outside 0..1 stays within the byte range. 0.5 becomes
    // 127.5, rounds to 128 and comes back as about 0.502.
    auto q = [](float v) { return std::nearbyint(std::clamp(v, 0.f, 1.f) * 255.f) / 255.f; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// The sprite's width times min(2, its height over the distance in x and y between `a` and `b`).
float WidthFromSprite(const Sprite& sprite, Vector3 a, Vector3 b) {
    // For a sprite 20 wide and 100 high, a distance of 200 gives a share of 0.5 and a width of 10;
    // a distance of 40 would give 2.5, is capped at 2 and yields 40. Coinciding points take the
    // cap, which avoids dividing by zero.
    float distance = Vector2::Distance({a.x, a.y}, {b.x, b.y});
    float share = distance > 0 ? std::min(2.f, sprite.rect.height / distance) : 2.f;
    return sprite.rect.width * share;
}

// Climbs from the parent, so a canvas on the object itself is not considered. The nearest canvas
// ends the search even when its transform is no RectTransform; the result is null then, as it is
// without a canvas.
RectTransform* ParentCanvasRect(const Component& c) {
    for (Transform* t = c.transform()->parent(); t; t = t->parent())
        if (t->GetComponent<Canvas>()) return dynamic_cast<RectTransform*>(t);
    return nullptr;
}

}  // namespace

namespace line_graphics {

// Divides the sprite's pixel rectangle by the texture size: x 64..128 and y 0..64 in a 256 by 128
// texture give {0.25, 0, 0.5, 0.5}. A texture without a size counts as none, so there is no
// division by zero.
Vector4 OuterUV(const Sprite* sprite) {
    const Texture2D* texture = sprite ? sprite->texture.get() : nullptr;
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const Rect& r = sprite->rect;
    return {r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h};
}

// Appends to `vh` without clearing it; the callers clear first. A single point adds two vertices
// and no triangle, an empty list adds nothing.
void BuildBand(VertexHelper& vh, const std::vector<Vector3>& points, float width, Vector4 uv, bool isHorizontal, Color color) {
    const int n = static_cast<int>(points.size());
    const Color vertexColor = ToBytes(color);
    // The texture rectangle's extent: a sprite cut from an atlas keeps to its own part.
    const float du = uv.z - uv.x, dv = uv.w - uv.y;
    // Vertices carry v from the top of the texture.
    auto vertex = [&](Vector3 p, float u, float v) { vh.AddVert({p.x, p.y, 0}, vertexColor, {u, 1 - v}); };
    for (int i = 0; i < n; ++i) {
        const Vector3& p = points[i];
        Vector2 side{1, 0};
        if (i < n - 1) {
            const Vector3& q = points[i + 1];
            Vector3 d = Vector3{q.x - p.x, q.y - p.y, q.z}.Normalized();
            // The direction turned a quarter to the left: a curve running right, (1, 0), gets the
            // side (0, 1), so p - offset lies below it and p + offset above.
            side = {-d.y, d.x};
        } else if (i >= 2) {
            const Vector3& o = points[i - 1];
            Vector3 d = Vector3{p.x - o.x, p.y - o.y, -o.z}.Normalized();
            side = {-d.y, d.x};
        }
        Vector3 offset{side.x * width / 2, side.y * width / 2, 0};
        // Counted by index, not by length: of 5 points the second sits at 0.25 however far apart
        // they are, so unevenly spaced points stretch the texture.
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f;
        if (isHorizontal) {
            vertex(p - offset, uv.x + du * t, uv.y);
            vertex(p + offset, uv.x + du * t, uv.w);
        } else {
            // On a curve running up the side is (-1, 0), which puts p - offset on the right. That
            // vertex therefore takes the maximum u.
            vertex(p - offset, uv.z, uv.y + dv * t);
            vertex(p + offset, uv.x, uv.y + dv * t);
        }
        if (i > 0) {
            // The last four vertices are the previous point's pair and this one's. Counting back
            // from the end keeps the indices right even if `vh` held vertices before.
            int a = vh.currentVertCount() - 4;
            vh.AddTriangle(a, a + 1, a + 2);
            vh.AddTriangle(a + 1, a + 2, a + 3);
        }
    }
}

}  // namespace line_graphics

// ---- GraphicLine ---------------------------------------------------------------------------------

void GraphicLine::Start() { canvasRect = Ptr<RectTransform>(ParentCanvasRect(*this)); }

// The mesh is built in local space, so the control points are brought there too. Moving the line's
// own transform under fixed ends thus also counts as a changed point.
Vector3 GraphicLine::ToLocal(const Transform& t) const { return transform()->InverseTransformPoint(t.position()); }

// An empty list passes: begin and end alone make a valid line.
bool GraphicLine::CheckMiddle() const {
    return std::all_of(middle.begin(), middle.end(), [](const Ptr<Transform>& m) { return static_cast<bool>(m); });
}

// True tells the caller that the entries are zero placeholders and have to be filled, whether or
// not a transform moved.
bool GraphicLine::FitMiddleList() {
    if (lastMiddlePos.size() == middle.size()) return false;
    lastMiddlePos.assign(middle.size(), Vector3{});
    return true;
}

// Spreads the targets evenly between the ends: three middles aim at 1/4, 2/4 and 3/4 of the way.
// Movement happens in world space, while the stored positions are local.
bool GraphicLine::SetMiddlePos() {
    bool changed = FitMiddleList();
    if (!begin || !end) return false;
    const Vector3 from = begin->position(), to = end->position();
    const float n = static_cast<float>(middle.size());
    for (size_t k = 0; k < middle.size(); ++k) {
        Transform* m = middle[k].get();
        if (!m) return false;
        Vector3 target = Vector3::LerpUnclamped(from, to, static_cast<float>(k + 1) / (n + 1));
        // Each call covers a share of the remaining distance: lerpSpeed 10 at a frame time of 0.02
        // s covers a fifth. The middles therefore slow down near the target, and the threshold
        // ends the approach.
        if (Moved(m->position(), target)) {
            // Close to the target a step can round to nothing: that is no move.
            Vector3 next = Vector3::Lerp(m->position(), target, lerpSpeed * Time::deltaTime());
            if (next != m->position()) {
                m->SetPosition(next);
                changed = true;
            }
        }
        // Stored also when it stands still, so a freshly made list holds every point.
        lastMiddlePos[k] = ToLocal(*m);
    }
    return changed;
}

bool GraphicLine::CheckMiddlePos() {
    bool changed = FitMiddleList();
    for (size_t k = 0; k < middle.size(); ++k) {
        Transform* m = middle[k].get();
        if (!m) return false;
        Vector3 at = ToLocal(*m);
        // Compares with the stored position, not with the last frame's, so slow drift adds up
        // until it passes the threshold. After a size change the flag is already set, and the
        // placeholders are overwritten.
        if (changed || Moved(at, lastMiddlePos[k])) {
            lastMiddlePos[k] = at;
            changed = true;
        }
    }
    return changed;
}

void GraphicLine::CreatePosArr() {
    if (!begin || !end) return;
    Vector3 b = ToLocal(*begin), e = ToLocal(*end);
    // Runs before the early return because it also moves the middles; inside the condition below,
    // a moved end could skip that step.
    bool middleChanged = middleSetSelf ? CheckMiddlePos() : SetMiddlePos();
    // `sampled` forces the first sampling, when the last positions hold nothing meaningful yet.
    if (sampled && !middleChanged && !Moved(b, lastBeginPos) && !Moved(e, lastEndPos)) return;
    lastBeginPos = b;
    lastEndPos = e;
    std::vector<Vector3> points;
    points.reserve(lastMiddlePos.size() + 2);
    points.push_back(lastBeginPos);
    points.insert(points.end(), lastMiddlePos.begin(), lastMiddlePos.end());
    points.push_back(lastEndPos);
    posArr = BezierGenerate::GeneratePosArr(num, points);
    sampled = true;
    // The mesh keys carry this number in place of the points, so a resampling without it would go
    // unnoticed.
    ++samplings;
    if (isWidthDependheight && sprite) width = WidthFromSprite(*sprite, b, e);
}

// The uv is worked out again when another sprite object is set; a change inside the same sprite is
// not seen. With no sprite from the start, the default uv already covers the whole texture.
void GraphicLine::SetSpriteInfo() {
    if (sprite.get() == currentSprite.get()) return;
    currentSprite = sprite;
    uv = line_graphics::OuterUV(sprite.get());
}

void GraphicLine::PrepareMeshInputs() {
    // Comes before the check for missing transforms, so the uv in the key is current even when
    // there is no curve to sample.
    SetSpriteInfo();
    if (!begin || !end || !CheckMiddle()) return;
    CreatePosArr();
    // Set even if nothing was resampled: the middles have had their step, and a second one during
    // the build would move them twice in one draw.
    prepared = true;
}

bool GraphicLine::AppendMeshInputs(MeshKey& key) const {
    Image::AppendMeshInputs(key);
    // Losing an end or a middle empties the mesh without raising `samplings`, so the key needs
    // this separately.
    key.Add(begin && end && CheckMiddle());
    key.Add(samplings);
    key.Add(isShow);
    key.Add(isHorizontal);
    key.Add(width);
    key.Add(uv);
    // True for exactly this type; a subclass may draw from state that this key does not hold.
    return &GetType() == &GraphicLine::StaticType();
}

void GraphicLine::OnPopulateMesh(VertexHelper& vh) {
    // Cleared before the checks, so a line with a missing transform or a hidden one ends up with
    // an empty mesh.
    vh.Clear();
    if (!begin || !end || !CheckMiddle()) return;
    // Drawing samples the curve first; a mesh built by hand samples it here.
    if (!prepared) CreatePosArr();
    prepared = false;
    if (posArr.empty() || !isShow) return;
    SetSpriteInfo();
    line_graphics::BuildBand(vh, posArr, width, uv, isHorizontal, DrawColor());
}

// ---- GraphicLineFollow ---------------------------------------------------------------------------

void GraphicLineFollow::Start() { canvasRect = Ptr<RectTransform>(ParentCanvasRect(*this)); }

// Copies a run of the line's points, chosen by index. Every early return leaves an empty slice,
// since the old one is dropped first.
void GraphicLineFollow::CreatePosArr() {
    posArr.clear();
    if (!graphicLine) return;
    const std::vector<Vector3>& line = graphicLine->PosArr();
    const float count = static_cast<float>(line.size());
    // The share of the curve the follower's picture covers.
    float r = 1;
    const Sprite* own = sprite.get();
    const Sprite* theirs = graphicLine->sprite.get();
    if (own && theirs) {
        // Compares the sprites along the direction the texture runs: a follower sprite 50 long on
        // a line sprite 200 long covers a quarter of the curve.
        float mine = graphicLine->isHorizontal ? own->rect.width : own->rect.height;
        float lines = graphicLine->isHorizontal ? theirs->rect.width : theirs->rect.height;
        if (lines > 0) r = mine / lines;
    }
    // The locked end stays at its rate and `r` sets the other; without a lock both rates apply and
    // `r` is ignored. LockTop with topRate 1 and r 0.25 on 100 points gives 0.75 to 1, which is
    // indices 75 to 99.
    float from = lockType == LockPoint::LockTop ? topRate - r : bottomRate;
    float to = lockType == LockPoint::LockBottom ? bottomRate + r : topRate;
    // Halves round to the even index.
    int first = static_cast<int>(std::nearbyint(std::max(0.f, from) * count));
    int last = static_cast<int>(std::nearbyint(std::min(1.f, to) * count));
    // Rates may lie wholly outside 0..1, for instance a start of 1.2, so the indices are clamped
    // again to keep the iterators inside the line's points.
    first = std::clamp(first, 0, static_cast<int>(line.size()));
    last = std::clamp(last, 0, static_cast<int>(line.size()));
    if (last - first <= 0) return;
    posArr.assign(line.begin() + first, line.begin() + last);
    if (isWidthDependheight && own) width = WidthFromSprite(*own, posArr.front(), posArr.back());
}

void GraphicLineFollow::SetSpriteInfo() {
    if (sprite.get() == currentSprite.get()) return;
    currentSprite = sprite;
    uv = line_graphics::OuterUV(sprite.get());
}

bool GraphicLineFollow::AppendMeshInputs(MeshKey& key) const {
    Image::AppendMeshInputs(key);
    const GraphicLine* line = graphicLine.get();
    // Two lines can share the same sampling count, so the line's identity goes into the key as
    // well.
    key.Add(line);
    if (line) {
        key.Add(line->Samplings());
        key.Add(line->PosArr().size());
        key.Add(line->isHorizontal);
        const Sprite* theirs = line->sprite.get();
        key.Add(theirs);
        // The slice's length depends on this rectangle, although the follower does not draw that
        // sprite.
        if (theirs) key.Add(theirs->rect);
    }
    key.Add(lockType);
    key.Add(bottomRate);
    key.Add(topRate);
    key.Add(isWidthDependheight);
    // A width taken from the sprite is worked out while building.
    if (!isWidthDependheight) key.Add(width);
    key.Add(isShow);
    key.Add(uv);
    return &GetType() == &GraphicLineFollow::StaticType();
}

void GraphicLineFollow::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (!graphicLine || graphicLine->PosArr().empty()) return;
    CreatePosArr();
    // Tested after slicing, so PosArr() and a derived width are refreshed by a build even while
    // the band is hidden.
    if (!isShow) return;
    SetSpriteInfo();
    line_graphics::BuildBand(vh, posArr, width, uv, graphicLine->isHorizontal, DrawColor());
}

}  // namespace kesh

KESH_TYPE(kesh::GraphicLine) {
    using kesh::GraphicLine;
    KESH_FIELDS(GraphicLine, isShow, isHorizontal, isWidthDependheight, middleSetSelf, begin, middle, end, lerpSpeed, width, num);
}

KESH_TYPE(kesh::GraphicLineFollow) {
    using kesh::GraphicLineFollow;
    KESH_FIELDS(GraphicLineFollow, isShow, graphicLine, lockType, bottomRate, topRate, isWidthDependheight, width);
}
