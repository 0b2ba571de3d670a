/*
 * Keeps the list of live renderers with a draw record beside each, and turns their meshes into
 * draw list items with sorting keys, tint and light. A renderer joins the registry on construction
 * and leaves on destruction; MarkDrawChanged clears its record's kept flag. LightField copies the
 * active lights into plain values, from which At computes the light at a point. RenderContext
 * takes a mesh through Shade and then SubmitShaded, with an in-place path for unlit quads. Gather
 * has to run before shading, which reads the gathered lights.
 */
#include "engine/render/Renderer.h"
#include "engine/core/EngineAccess.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

KESH_TYPE(kesh::Renderer) {
    KESH_FIELDS(kesh::Renderer, sortingLayerName, sortingOrder);
    // The registered name is "material" while the member is sharedMaterial, so the two can't be
    // folded into KESH_FIELDS.
    t.Field("material", &kesh::Renderer::sharedMaterial);
    KESH_FIELDS(kesh::Renderer, forceRenderingOff);
}

namespace kesh {

namespace {
// Every live renderer in creation order. A destroyed one leaves a hole, found through its life
// slot; holes are closed in one pass once they are half the list, or when the list is read.
struct RendererRegistry {
    std::vector<Renderer*> all;
    std::vector<DrawRecord> records;  // records[i] is all[i]'s
    // Entries of destroyed renderers are not cleared, so a reader must check that `all` really
    // holds the expected renderer at that index.
    std::vector<std::uint32_t> slotByLife;  // index into `all`, per life slot
    size_t holes = 0;

    void Add(Renderer* r) {
        const std::uint32_t life = r->Life().index;
        if (life >= slotByLife.size()) slotByLife.resize(std::max<size_t>(life + 1, slotByLife.size() * 2));
        slotByLife[life] = static_cast<std::uint32_t>(all.size());
        all.push_back(r);
        // Both vectors grow together to keep their indices paired. Growth may move the records, so
        // a DrawRecord pointer must not be held across the creation of a renderer.
        records.emplace_back().renderer = r;
    }
    void Remove(const Renderer* r) {
        const std::uint32_t at = slotByLife[r->Life().index];
        all[at] = nullptr;
        records[at] = DrawRecord{};
        ++holes;
        // With 8 entries the fourth removal closes the list (4 * 2 >= 8), so the cost of a pass is
        // spread over many removals.
        if (holes * 2 >= all.size()) Close();
    }
    void Close() {
        if (holes == 0) return;
        size_t w = 0;
        // Compacts in place and keeps creation order. The write index w never passes i, so no
        // entry is overwritten before it is read, and each moved renderer's slot is updated along
        // with it.
        for (size_t i = 0; i < all.size(); ++i) {
            Renderer* r = all[i];
            if (!r) continue;
            slotByLife[r->Life().index] = static_cast<std::uint32_t>(w);
            records[w] = records[i];
            all[w++] = r;
        }
        all.resize(w);
        records.resize(w);
        holes = 0;
    }
};

RendererRegistry& Registry() {
    static RendererRegistry registry;
    return registry;
}
}  // namespace

// Holds the rarely needed parts behind one pointer, so a renderer without a block, own material or
// long layer name pays for no allocation.
struct Renderer::Extras {
    // Made on the first SetPropertyBlock.
    std::unique_ptr<MaterialPropertyBlock> block;
    // Owns the material that sharedMaterial points at once material() has been called.
    std::unique_ptr<Material> instanceMaterial;
    // The seen layer name when it is too long to keep in place.
    std::string layerName;
};

Renderer::Renderer() { Registry().Add(this); }

Renderer::~Renderer() {
    Registry().Remove(this);
    ++Run().removals;
}

// Holes are closed first, so the caller sees no null entries. The reference is to the live list,
// which changes when renderers are created or destroyed.
const std::vector<Renderer*>& Renderer::All() {
    Registry().Close();
    return Registry().all;
}

std::span<const DrawRecord> Renderer::Records() { return Internal_Records(); }

std::span<DrawRecord> Renderer::Internal_Records() {
    Registry().Close();
    return Registry().records;
}

// Returns null when this renderer is not in the registry: the slot index is range checked and the
// entry must be this very object, which rules out stale slots.
DrawRecord* Renderer::Internal_Record() {
    RendererRegistry& reg = Registry();
    const std::uint32_t life = Life().index;
    if (life >= reg.slotByLife.size()) return nullptr;
    const std::uint32_t at = reg.slotByLife[life];
    return at < reg.all.size() && reg.all[at] == this ? &reg.records[at] : nullptr;
}

// offsetof on a class with virtual functions: the compilers we build with give the member's place.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
Renderer& Renderer::DrawFieldOwner(const void* field, int id) {
    // Steps back from the address of a field to the renderer that contains it. The id must match
    // the field, because a wrong one subtracts the wrong offset; any id other than 0 to 2 is taken
    // as forceRenderingOff.
    std::size_t at = 0;
    switch (id) {
        case 0: at = offsetof(Renderer, sortingOrder); break;
        case 1: at = offsetof(Renderer, sortingLayerName); break;
        case 2: at = offsetof(Renderer, sharedMaterial); break;
        default: at = offsetof(Renderer, forceRenderingOff); break;
    }
    return *reinterpret_cast<Renderer*>(const_cast<char*>(static_cast<const char*>(field)) - at);
}
#pragma GCC diagnostic pop

// Counts the write for the whole run and drops the kept state of this renderer's own record, if it
// has one.
void Renderer::MarkDrawChanged() {
    ++Run().drawWrites;
    if (DrawRecord* rec = Internal_Record()) rec->kept = false;
}

void draw_field::Written(Renderer& r) { r.MarkDrawChanged(); }

Renderer::Extras& Renderer::Extra() const {
    if (!extras) extras = std::make_unique<Extras>();
    return *extras;
}

bool Renderer::SameLongNameSeen() const { return extras && SameLayerName(extras->layerName, sortingLayerName); }

// Refreshes the cached layer value together with the name and the layers version it was looked up
// under, so that a later change of either can be noticed.
int Renderer::LookUpLayerValue() const {
    layerValueSeen = SortingLayers::Value(sortingLayerName);
    const std::size_t n = sortingLayerName.size();
    // Clearing first removes the tail of a longer earlier name. A five-letter name then leaves its
    // letters in bytes 0 to 4, zeros after them and the length 5 in the last byte.
    std::memset(layerNameSeen, 0, sizeof layerNameSeen);
    if (n <= SeenNameBytes) {
        std::memcpy(layerNameSeen, sortingLayerName.data(), n);
        layerNameSeen[SeenNameBytes] = static_cast<char>(n);
        if (extras) extras->layerName.clear();
    } else {
        Extra().layerName = sortingLayerName;
        // The last byte holds a marker in place of a length, and the text itself goes to the
        // extras.
        layerNameSeen[SeenNameBytes] = static_cast<char>(LongName);
    }
    layerVersionSeen = SortingLayers::Version();
    return layerValueSeen;
}

void Renderer::AddFieldPlaces(const Renderer& r, std::vector<FieldPlace>& out) {
    out.push_back(PlaceOf(r, r.hasBlock, "hasBlock", true));
    out.push_back(PlaceOf(r, r.plainSprite, "plainSprite", true));
    out.push_back(PlaceOf(r, r.visible, "visible", true));
    out.push_back(PlaceOf(r, r.layerVersionSeen, "layerVersionSeen", true));
    out.push_back(PlaceOf(r, r.sortingOrder, "sortingOrder", true));
    out.push_back(PlaceOf(r, r.layerValueSeen, "layerValueSeen", true));
    out.push_back(PlaceOf(r, r.sortingLayerName, "sortingLayerName", true));
    out.push_back(PlaceOf(r, r.sharedMaterial, "sharedMaterial", true));
    out.push_back(PlaceOf(r, r.layerNameSeen, "layerNameSeen", true));
    // Only its pointer is in the object; what it points to is read while a block or a long name is set.
    out.push_back(PlaceOf(r, r.extras, "extras", false));
    out.push_back(PlaceOf(r, r.forceRenderingOff, "forceRenderingOff", true));
}

// Makes this renderer's own copy on the first call and points sharedMaterial at it, so edits to
// the result don't reach other users of the original. Later calls return the same copy.
Material* Renderer::material() {
    Extras& x = Extra();
    if (!x.instanceMaterial) {
        x.instanceMaterial = sharedMaterial ? sharedMaterial->Clone() : std::make_unique<Material>();
        if (!sharedMaterial) x.instanceMaterial->name = "Default (Instance)";
    }
    sharedMaterial = Ptr<Material>(x.instanceMaterial.get());
    return x.instanceMaterial.get();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& b) {
    Extras& x = Extra();
    if (!x.block) x.block = std::make_unique<MaterialPropertyBlock>();
    *x.block = b;
    // An empty block stays allocated for reuse but counts as no block.
    hasBlock = !x.block->isEmpty();
    // The block is not among the fields DrawFieldOwner knows, so the change is reported by hand.
    MarkDrawChanged();
}
void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const { out = PropertyBlock(); }

// Renderers without a block share one static empty block, so the result can be used without a null
// check.
const MaterialPropertyBlock& Renderer::PropertyBlock() const {
    static const MaterialPropertyBlock empty;
    return extras && extras->block ? *extras->block : empty;
}

Bounds Renderer::bounds() const {
    Bounds b;
    if (transform()) b.center = transform()->position();
    return b;
}

// Finds the nearest enabled group, starting at the renderer's own object and climbing the parents;
// a disabled group is passed over. The count check spares scenes without groups the climb.
SortingGroup* Renderer::FindSortingGroup() const {
    if (EngineAccess::Count<SortingGroup>() == 0) return nullptr;
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* g = t->gameObject()->GetComponent<SortingGroup>(); g && g->enabled()) return g;
    return nullptr;
}

// Both copies of the flag are set before the message goes out, so a handler already sees the new
// state.
void Renderer::VisibilityChanged(bool seen) {
    visible = seen;
    if (DrawRecord* rec = Internal_Record()) rec->visible = seen;
    if (gameObject()) gameObject()->SendMessage(seen ? "OnBecameVisible" : "OnBecameInvisible");
}

// ---- lights ------------------------------------------------------------------------------------

namespace {
std::vector<int> LayerValues(const std::vector<std::string>& names) {
    std::vector<int> v;
    for (auto& n : names) v.push_back(SortingLayers::Value(n));
    return v;
}

// An empty layer list means the light reaches every sorting layer.
bool Lights(const std::vector<int>& layers, int layer) {
    return layers.empty() || std::find(layers.begin(), layers.end(), layer) != layers.end();
}
}  // namespace

// Rebuilds the light lists from scratch but leaves ambient as it was. `any` turns true for an
// active light of any type, even one of zero intensity.
void LightField::Gather() {
    any = false;
    globals.clear();
    points.clear();
    for (Light2D* l : Light2D::All()) {
        if (!l->isActiveAndEnabled()) continue;
        any = true;
        Color c = l->color * l->intensity;
        // Intensity has scaled alpha too, so it is put back to 1.
        c.a = 1;
        if (l->lightType == Light2DType::Global) {
            globals.push_back({c, LayerValues(l->targetSortingLayers)});
            continue;
        }
        PointLight p;
        p.position = l->transform()->position();
        p.color = c;
        p.inner = std::max(0.f, l->pointLightInnerRadius);
        // Keeps outer above inner: radii of inner 2 and outer 1 give a light at full strength up
        // to 2 that ends just beyond it.
        p.outer = std::max(p.inner + 1e-4f, l->pointLightOuterRadius);
        if (l->lightType == Light2DType::Sprite && l->lightCookieSprite) {
            Bounds b = l->lightCookieSprite->bounds();
            Vector3 s = l->transform()->lossyScale();
            // A cookie light reaches as far as its larger scaled half extent: extents 1 by 0.5
            // under scale -2 by 3 give max(2, 1.5) = 2. The absolute value keeps mirrored objects
            // from yielding a negative radius.
            p.outer = std::max(b.extents.x * std::fabs(s.x), b.extents.y * std::fabs(s.y));
            p.inner = 0;
        }
        p.falloff = std::clamp(l->falloffIntensity, 0.f, 1.f);
        p.layers = LayerValues(l->targetSortingLayers);
        points.push_back(std::move(p));
    }
}

bool LightField::SameLights(const LightField& other) const {
    return any == other.any && ambient == other.ambient && globals == other.globals && points == other.points;
}

// Without active lights everything shows at full colour. One active light is enough to switch to
// ambient plus the matching lights, even for layers that light doesn't target.
Color LightField::At(Vector2 point, int sortingLayer) const {
    if (!any) return Color::white();
    Color sum = ambient;
    for (auto& [c, layers] : globals)
        if (Lights(layers, sortingLayer)) sum = sum + c;
    for (auto& p : points) {
        if (!Lights(p.layers, sortingLayer)) continue;
        float d = Vector2::Distance(point, p.position);
        if (d >= p.outer) continue;
        // Strength is 1 inside the inner radius and falls linearly to 0 at the outer one. With
        // inner 1, outer 3 and distance 2, t is 0.5; a falloff of 0.5 makes the exponent 1, so
        // half the colour is added.
        float t = d <= p.inner ? 1.f : 1.f - (d - p.inner) / (p.outer - p.inner);
        sum = sum + p.color * std::pow(t, 0.5f + p.falloff);
    }
    return {std::min(sum.r, 1.f), std::min(sum.g, 1.f), std::min(sum.b, 1.f), 1};
}

void RenderContext::Submit(const Renderer& r, DrawMesh mesh, bool lit, BlendMode blend) {
    Submit(r, std::move(mesh), ResolveEffects(r.sharedMaterial.get(), &r.PropertyBlock()), lit, blend);
}

namespace {
// The item's sorting from the renderer and its sorting group.
void SortFields(const Renderer& r, WorldDrawItem& item, BlendMode blend, float depth) {
    item.sortingLayer = r.sortingLayerValue();
    item.sortingOrder = r.sortingOrder;
    item.depth = depth;
    item.objectLayer = r.gameObject()->layer;
    item.blend = blend;
    // Without a group the group fields are left untouched, so the item must arrive with them
    // cleared.
    if (EngineAccess::Count<SortingGroup>() == 0) return;
    if (SortingGroup* g = r.FindSortingGroup()) {
        item.inGroup = true;
        item.groupLayer = g->sortingLayerValue();
        item.groupOrder = g->sortingOrder;
        item.groupKey = reinterpret_cast<std::uintptr_t>(g);
        // Members of a group take the group's depth in place of their own, which makes them sort
        // as one against the rest; their own layer and order stay in the item.
        item.depth = g->transform()->position().z;
    }
}
}  // namespace

void RenderContext::Submit(const Renderer& r, DrawMesh mesh, const MaterialEffects& fx, bool lit, BlendMode blend) {
    Shade(r, mesh, fx, lit);
    SubmitShaded(r, std::move(mesh), fx, blend);
}

// Writes tint and light into the vertex colours, with light sampled at each vertex. The sorting
// layer is looked up only when lights apply.
void RenderContext::Shade(const Renderer& r, DrawMesh& mesh, const MaterialEffects& fx, bool lit) const {
    bool light = lit && !lights.Empty();
    const int layer = light ? r.sortingLayerValue() : 0;
    // A white tint leaves every colour as it is (x * 1 == x), so it is skipped.
    if (light || fx.tint != Color::white())
        for (auto& v : mesh.vertices) {
            v.color = v.color * fx.tint;
            if (light) v.color = v.color * lights.At(v.position, layer);
        }
}

// Expects colours that already went through Shade; of the effects it applies only the main
// texture, which replaces the mesh's own.
void RenderContext::SubmitShaded(const Renderer& r, DrawMesh mesh, const MaterialEffects& fx, BlendMode blend) {
    WorldDrawItem item;
    SortFields(r, item, blend, r.transform()->position().z);
    if (fx.mainTexture) mesh.texture = Ptr<Texture2D>(fx.mainTexture);
    item.mesh = std::move(mesh);
    list.AddWorld(std::move(item));
}

void RenderContext::SubmitQuad(const Renderer& r, const Ptr<Texture2D>& texture, const Vector2 pos[4], const Vector2 uv[4], Color color,
                               const MaterialEffects& fx, float depth) {
    if (!lights.Empty()) {
        // Lit quads take the general path (the lights tint each corner).
        DrawMesh mesh = list.TakeMesh();
        mesh.texture = texture;
        mesh.AddQuad(pos, uv, color);
        Submit(r, std::move(mesh), fx);
        return;
    }
    // Fills the list's own item in place, avoiding a mesh move. The four vertices are overwritten
    // without a resize, so the item must come with room for them, and CommitWorld follows once
    // every field is written.
    WorldDrawItem& item = list.BeginQuad();
    SortFields(r, item, BlendMode::Alpha, depth);
    DrawMesh& mesh = item.mesh;
    Texture2D* tex = fx.mainTexture ? fx.mainTexture : texture.get();
    // Assigning the same texture again would only churn its handle's count.
    if (mesh.texture.get() != tex) mesh.texture = fx.mainTexture ? Ptr<Texture2D>(tex) : texture;
    Color c = color * fx.tint;
    DrawVertex* v = mesh.vertices.data();
    for (int i = 0; i < 4; ++i) v[i] = {pos[i], c, uv[i]};
    list.CommitWorld();
}

}  // namespace kesh
