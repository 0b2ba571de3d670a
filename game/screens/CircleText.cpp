/*
 * Bends straight text onto a circle and can set a marker object at the glyphs. The UI variants
 * bend whole quads in ModifyMesh, while the text mesh variants bend single vertices in a callback
 * before the label renders. In both, the bend records glyph centres, and a coroutine places the
 * markers from them once, at the end of the frame.
 */
#include "game/screens/CircleText.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/scene/ContentReader.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/KeshManager.h"

namespace kesh {

// Takes the vertices in groups of four and keeps each quad's shape, turning it about its middle
// and moving it as a whole. The radius must not be 0, which the callers check.
void BendQuadsOntoCircle(VertexHelper& vh, int radius, float spaceCoff, std::vector<Vector3>* centres) {
    const int quads = vh.currentVertCount() / 4;
    if (centres) centres->assign(static_cast<size_t>(quads), Vector3{});
    const auto r = static_cast<float>(radius);
    for (int q = 0; q < quads; ++q) {
        UIVertex* v = &vh.vertices[static_cast<size_t>(q * 4)];
        Vector3 m = (v[0].position + v[2].position) * 0.5f;
        // The angle starts at the top of the circle and falls as x grows. With radius 100,
        // spaceCoff 1 and a middle at x 50, the quad turns clockwise by 0.5 radians and its middle
        // moves to about (48, 88).
        float a = std::numbers::pi_v<float> / 2 - spaceCoff * m.x / r;
        float turn = a - std::numbers::pi_v<float> / 2;
        float c = std::cos(turn), s = std::sin(turn);
        Vector3 sum;
        for (int k = 0; k < 4; ++k) {
            Vector3 p = v[k].position - m;
            p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
            p += Vector3{r * std::cos(a), r * std::sin(a), 0};
            // Puts the circle's centre one radius below the line, so a quad in the middle of the
            // text keeps its place.
            p.y += m.y - r;
            v[k].position = p;
            sum += p;
        }
        if (centres) (*centres)[static_cast<size_t>(q)] = sum * 0.25f;
    }
}

void CircleText::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || radius == 0) return;
    BendQuadsOntoCircle(vh, radius, spaceCoff, nullptr);
}

// The key has to hold every value the bend depends on; a new input to ModifyMesh belongs here too.
bool CircleText::AppendMeshInputs(MeshKey& key) const {
    key.Add(radius);
    key.Add(spaceCoff);
    return true;
}

void CircleTextAndImage::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || radius == 0) return;
    BendQuadsOntoCircle(vh, radius, spaceCoff, &iPos);
    // The mesh can be rebuilt several times before the coroutine resumes; placing keeps it to one
    // pending run.
    if (!_initialized && !placing) {
        placing = true;
        StartCoroutine(SetBg());
    }
}

bool CircleTextAndImage::AppendMeshInputs(MeshKey& key) const {
    key.Add(radius);
    key.Add(spaceCoff);
    return true;
}

Routine CircleTextAndImage::SetBg() {
    // After the wait iPos holds the centres from the latest rebuild.
    co_await WaitForEndOfFrame{};
    placing = false;
    if (!bg || iPos.empty() || _initialized) co_return;
    // Markers are placed once; later text changes bend the glyphs but do not move or add markers.
    _initialized = true;
    float scale = 1;
    if (KeshManager* manager = KeshManager::Current())
        if (Canvas* root = manager->RootCanvas()) scale = root->scaleFactor();
    Transform* parent = bg->transform()->parent();
    for (size_t i = 0; i < iPos.size(); ++i) {
        // The authored object serves the first glyph and copies serve the rest, so five centres
        // make four copies.
        GameObject* marker = i == 0 ? bg.get() : Instantiate(bg.get(), parent);
        marker->transform()->SetPosition(transform()->position() + iPos[i] * scale);
    }
}

void CircleTextMesh::Start() {
    label = gameObject()->GetComponent<TextMeshLabel>();
    if (label) label->OnPreRenderText.Add(Delegate<void(TextMeshLabel&)>(this, &CircleTextMesh::RingText));
}

void CircleTextMesh::OnDestroy() {
    // Must name the same object and method as the delegate added in Start, so that Remove can
    // match it.
    if (label) label->OnPreRenderText.Remove(Delegate<void(TextMeshLabel&)>(this, &CircleTextMesh::RingText));
}

void CircleTextMesh::RingText(TextMeshLabel& info) {
    if (radius == 0) return;
    std::vector<Vector3*> vertices;
    for (TextCharacterInfo& c : info.textInfo.characterInfo)
        if (c.isVisible)
            for (Vector3& v : c.vertices) vertices.push_back(&v);
    if (vertices.empty()) return;
    // If the vertices equal the last result, the label has come back with text that is already
    // bent, and bending it again would distort it.
    bool bent = vertices.size() == lastBent.size();
    for (size_t i = 0; bent && i < vertices.size(); ++i) bent = *vertices[i] == lastBent[i];
    if (bent) return;
    Vector3 c;
    for (const Vector3* v : vertices) c += *v;
    c = c * (1.f / static_cast<float>(vertices.size()));
    const float cy = c.y - radius;
    lastBent.clear();
    for (Vector3* v : vertices) {
        // Comes down to x / radius in radians, wrapped to one turn: x 50 on radius 100 gives 0.5.
        // Each vertex has its own angle, so glyphs fan out instead of staying rigid.
        float theta = std::fmod(v->x / (2 * std::numbers::pi_v<float> * radius) * 360.f, 360.f) * std::numbers::pi_v<float> / 180.f;
        float r = v->y - cy;
        *v = {c.x + std::sin(theta) * r, cy + std::cos(theta) * r, c.z};
        lastBent.push_back(*v);
    }
    // Reached only after a fresh bend, so the override reads bent positions.
    AfterBend(info);
}

void CircleTextMeshAndImage::AfterBend(TextMeshLabel& info) {
    iPos.clear();
    std::vector<Vector3> centres;
    for (const TextCharacterInfo& c : info.textInfo.characterInfo) {
        if (!c.isVisible) continue;
        Vector3 sum;
        for (const Vector3& v : c.vertices) {
            iPos.push_back(v);
            sum += v;
        }
        centres.push_back(sum * 0.25f);
    }
    if (_initialized) return;
    // The last visible character gets no marker: six visible characters leave five centres.
    if (!centres.empty()) centres.pop_back();
    vPos = std::move(centres);
    if (!placing) {
        placing = true;
        StartCoroutine(SetBg());
    }
    if (root) root->anchoredPosition = info.textInfo.lineCount() > 1 ? Vector2{0, 83} : Vector2{0, 26};
}

Routine CircleTextMeshAndImage::SetBg() {
    co_await WaitForEndOfFrame{};
    placing = false;
    // A single visible character leaves vPos empty; _initialized then stays false and a later text
    // can still place the markers.
    if (!bg || vPos.empty() || _initialized) co_return;
    _initialized = true;
    float scale = 1;
    if (KeshManager* manager = KeshManager::Current())
        if (Canvas* rootCanvas = manager->RootCanvas()) scale = rootCanvas->scaleFactor();
    Transform* parent = bg->transform()->parent();
    for (size_t i = 0; i < vPos.size(); ++i) {
        GameObject* marker = i == 0 ? bg.get() : Instantiate(bg.get(), parent);
        marker->transform()->SetPosition(transform()->position() + vPos[i] * scale);
    }
}

}  // namespace kesh

KESH_TYPE(kesh::CircleText) { KESH_FIELDS(kesh::CircleText, radius, spaceCoff); }

KESH_TYPE(kesh::CircleTextAndImage) {
    using T = kesh::CircleTextAndImage;
    KESH_FIELDS(T, radius, spaceCoff, bg);
}

KESH_TYPE(kesh::CircleTextMesh) { KESH_FIELDS(kesh::CircleTextMesh, radius); }

KESH_TYPE(kesh::CircleTextMeshAndImage) { KESH_FIELDS(kesh::CircleTextMeshAndImage, bg, root); }
