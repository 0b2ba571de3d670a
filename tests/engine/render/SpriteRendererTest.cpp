// The sprite renderer keeps its world quad and bounds from frame to frame: after every kind of
// change, what a frame draws must equal what a renderer without a cache draws.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace kesh::test {

namespace {

// Holds its own copies of the vertices and indices, so one draw's result can still be compared
// after the list it came from is gone or refilled. The texture pointer serves as an identity and
// is compared but not followed, so it may outlive the texture.
struct Drawn {
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    const Texture2D* texture = nullptr;
    int sortingLayer = 0, sortingOrder = 0, objectLayer = 0;
    float depth = 0;
};

// The values are matched to the fields of Drawn by position. sortingLayer, sortingOrder and
// objectLayer are three ints in a row, so reordering them in the struct without reordering them
// here would still compile and would compare the wrong things.
Drawn Copy(const WorldDrawItem& w) {
    return {w.mesh.vertices, w.mesh.indices, w.mesh.texture.get(), w.sortingLayer, w.sortingOrder, w.objectLayer, w.depth};
}

// Bit-for-bit equality: a cache that drifts by rounding is as wrong as a stale one.
void ExpectSame(const Drawn& a, const Drawn& b, const char* what) {
    SCOPED_TRACE(what);
    // ASSERT_EQ returns from this helper when the counts differ, which keeps the loop from
    // indexing past the end of b. The caller carries on with its own checks after that.
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        EXPECT_EQ(a.vertices[i].position, b.vertices[i].position) << "vertex " << i;
        EXPECT_EQ(a.vertices[i].color, b.vertices[i].color) << "vertex " << i;
        // The float values 0.0f and -0.0f compare equal but differ in their sign bit, so the
        // number comparison above can pass where this one fails. The case "colour channel from 0
        // to -0" relies on this line.
        EXPECT_EQ(std::memcmp(&a.vertices[i].color, &b.vertices[i].color, sizeof(Color)), 0) << "vertex " << i << ": colour bits";
        EXPECT_EQ(a.vertices[i].uv, b.vertices[i].uv) << "vertex " << i;
    }
    EXPECT_EQ(a.indices, b.indices);
    // Compares which texture is bound, not its pixels: two textures of the same size and contents
    // count as different here.
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(a.sortingLayer, b.sortingLayer);
    EXPECT_EQ(a.sortingOrder, b.sortingOrder);
    EXPECT_EQ(a.objectLayer, b.objectLayer);
    EXPECT_EQ(a.depth, b.depth);
}

// What one renderer draws alone, built into a list of its own.
std::vector<Drawn> BuildAlone(SpriteRenderer* r) {
    // Gather is not called on the light field, so the scene's lights do not take part. The items
    // are copied out because the list is local and ends with this function. A renderer that draws
    // nothing gives an empty vector.
    DrawList list;
    LightField none;
    RenderContext ctx(list, none);
    r->BuildDraw(ctx);
    std::vector<Drawn> out;
    for (const WorldDrawItem& w : list.World()) out.push_back(Copy(w));
    return out;
}

}  // namespace

// Fixture for the cached quad of a single sprite renderer. The tests let a frame fill the cache,
// change something, run another frame, and hold the result against a renderer made afterwards by
// Twin, which has no cache to be stale. The scene can be dropped and rebuilt within one test, so a
// long table of cases can run without sharing state through the renderer.
class SpriteQuadCache : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SortingLayers::Set({"Back", "Default", "Front"});
        // The camera is made here and not in BuildScene, so it survives the DropScene and
        // BuildScene pair that the case table runs for each case.
        MakeCamera();
        BuildScene();
    }

    // A sprite renderer two levels down a scaled hierarchy, and a rotated object to move it under.
    void BuildScene() {
        // The two sprites differ in everything a quad depends on: art covers the whole of a 32 x
        // 32 texture, while alt takes a 40 x 16 part starting 8 pixels into a 64 x 16 one.
        // Swapping one for the other therefore changes both the size and the texture coordinates.
        art = MakeArt(32, 32, {0, 0, 32, 32});
        alt = MakeArt(64, 16, {8, 0, 40, 16});
        grand = GameObject::Create("grand");
        grand->transform()->SetLocalPosition({0.5f, -0.25f, 0});
        parent = GameObject::Create("parent", grand->transform());
        parent->transform()->SetLocalPosition({1, 1, 2});
        parent->transform()->SetLocalScale({2, 1.5f, 1});
        other = GameObject::Create("other");
        other->transform()->SetLocalPosition({-3, 0.75f, 1});
        other->transform()->SetLocalEulerAngles({0, 0, 30});
        GameObject* go = GameObject::Create("prop", parent->transform());
        // The expected world position passes through both ancestors: x is 0.5 + 1 + 2 * 0.3 = 2.1,
        // y is -0.25 + 1 + 1.5 * -0.2 = 0.45 and z is 2 + 0.5 = 2.5. A cache that watched just the
        // object's own transform would miss a change further up.
        go->transform()->SetLocalPosition({0.3f, -0.2f, 0.5f});
        r = go->AddComponent<SpriteRenderer>();
        r->sprite = Ptr<Sprite>(art);
    }

    // The renderer's object goes first because a case may have moved it to the root or under
    // another parent, where destroying grand would not reach it. Since r is read here, no case may
    // destroy it. Afterwards r, grand, parent and other dangle until BuildScene assigns them
    // again.
    void DropScene() {
        DestroyImmediate(r->gameObject());
        DestroyImmediate(grand);
        DestroyImmediate(other);
    }

    Sprite* MakeArt(int w, int h, Rect rect) {
        auto tex = std::make_unique<Texture2D>(w, h);
        tex->SetPixels(std::vector<Color>(static_cast<size_t>(w) * h, Color::white()));
        tex->Apply();
        // The pivot is a fraction of the rect and sits off centre: a 32-pixel-wide sprite reaches
        // 8 pixels to the left of its origin and 24 to the right. Turns and mirrors then move the
        // corners visibly, which a centred pivot could hide.
        auto s = Sprite::Create(tex.get(), rect, {0.25f, 0.75f});
        Sprite* raw = s.get();
        // Ownership moves into the fixture's lists while the objects stay where they are on the
        // heap, so the raw pointer returned stays good until its entry is reset.
        textures.push_back(std::move(tex));
        sprites.push_back(std::move(s));
        return raw;
    }

    // A renderer made now with the fields of `of` (r by default), under its parent at its local
    // placement: no cache yet.
    SpriteRenderer* Twin(SpriteRenderer* of = nullptr) {
        // This local hides the member of the same name, so the copying below reads from whichever
        // renderer was asked for. A renderer field that affects drawing has to be copied here too,
        // or the comparisons would report a difference that is not a cache error. The enabled
        // state and forceRenderingOff are not copied; ExpectFrameAsFresh takes them from the
        // original.
        SpriteRenderer* r = of ? of : this->r;
        Transform* t = r->transform();
        GameObject* go = GameObject::Create("twin", t->parent());
        go->layer = r->gameObject()->layer;
        // Local values are copied, under the same parent, so that the twin's world placement comes
        // from the same arithmetic on the same inputs. Setting a world position would go through
        // the inverse of the parent's transform and could round differently, which exact
        // comparison does not forgive. Sharing the parent also puts the twin under the same
        // sorting group.
        go->transform()->SetLocalPosition(t->localPosition());
        go->transform()->SetLocalRotation(t->localRotation());
        go->transform()->SetLocalScale(t->localScale());
        auto* twin = go->AddComponent<SpriteRenderer>();
        twin->sprite = r->sprite;
        twin->color = r->color;
        twin->flipX = r->flipX;
        twin->flipY = r->flipY;
        twin->drawMode = r->drawMode;
        twin->size = r->size;
        twin->sortingLayerName = r->sortingLayerName;
        twin->sortingOrder = r->sortingOrder;
        twin->sharedMaterial = r->sharedMaterial;
        twin->SetPropertyBlock(r->PropertyBlock());
        return twin;
    }

public:  // the cases below change the scene through a reference
    Texture2D* NewTexture(int w, int h) {
        textures.push_back(std::make_unique<Texture2D>(w, h));
        textures.back()->SetPixels(std::vector<Color>(static_cast<size_t>(w) * h, Color(0.5f, 1, 1, 1)));
        textures.back()->Apply();
        return textures.back().get();
    }
    Sprite* NewSprite(Texture2D* tex, Rect rect, Vector2 pivot) {
        sprites.push_back(Sprite::Create(tex, rect, pivot));
        return sprites.back().get();
    }
    // Resets the matching entry instead of erasing it, which destroys the texture while sprites
    // may still refer to it; that is the situation the cases want. The argument is compared by
    // address and not read.
    void DropTexture(const Texture2D* t) {
        for (auto& kept : textures)
            if (kept.get() == t) kept.reset();
    }
    // As with textures, the entry becomes empty and the list keeps its length. The raw pointers
    // art and alt are not cleared, so a case that needs something from the sprite has to read it
    // before this call.
    void DropSprite(const Sprite* s) {
        for (auto& kept : sprites)
            if (kept.get() == s) kept.reset();
    }
    // None of these pointers owns anything: the objects belong to the scene, and art and alt to
    // the fixture's sprite list. BuildScene sets all of them anew.
    GameObject *grand = nullptr, *parent = nullptr, *other = nullptr;
    SpriteRenderer* r = nullptr;
    Sprite* art = nullptr;
    Sprite* alt = nullptr;
};

// For each case the quad is cached by one frame, the change is made, and a second frame is checked
// in two ways: how many quads were recomputed, and whether the result matches a fresh twin
// exactly. The count catches a cache that is correct because it always recomputes; the comparison
// catches one that keeps too much.
TEST_F(SpriteQuadCache, EveryKindOfChangeDrawsWhatAFreshRendererDraws) {
    struct Case {
        const char* name;
        std::function<void(SpriteQuadCache&)> change;
        // Tested as an exact count for the frame after the change: one refresh if true, none if
        // false. Several edits made together must still cost a single refresh.
        bool redoesQuad;  // the quad and bounds must be recomputed
        // Made before the quad is cached: a move must then keep what the earlier change gave.
        std::function<void(SpriteQuadCache&)> before = {};
    };
    const std::vector<Case> cases = {
        {"nothing", [](SpriteQuadCache&) {}, false},
        {"own position",
         [](SpriteQuadCache& s) {
             s.r->transform()->SetLocalPosition({-0.4f, 0.9f, 0.25f});
         },
         true},
        {"own rotation",
         [](SpriteQuadCache& s) {
             s.r->transform()->SetLocalEulerAngles({0, 0, 45});
         },
         true},
        {"own scale",
         [](SpriteQuadCache& s) {
             s.r->transform()->SetLocalScale({-1, 3, 1});
         },
         true},
        {"parent moves",
         [](SpriteQuadCache& s) {
             s.parent->transform()->SetLocalPosition({2, -1, 0});
         },
         true},
        {"grandparent rotates",
         [](SpriteQuadCache& s) {
             s.grand->transform()->SetLocalEulerAngles({0, 0, -20});
         },
         true},
        {"re-parented", [](SpriteQuadCache& s) { s.r->transform()->SetParent(s.other->transform(), false); }, true},
        {"moved to the root", [](SpriteQuadCache& s) { s.r->transform()->SetParent(nullptr, true); }, true},
        {"sprite swapped", [](SpriteQuadCache& s) { s.r->sprite = Ptr<Sprite>(s.alt); }, true},
        {"sprite rect edited",
         [](SpriteQuadCache& s) {
             // The edited sprite is the one the renderer already holds, so its pointer is the same
             // as before and the change shows in the sprite's fields alone.
             s.art->rect = {4, 8, 20, 12};
         },
         true},
        {"sprite pivot edited",
         [](SpriteQuadCache& s) {
             s.art->pivot = {1, 0};
         },
         true},
        {"pixels per unit edited", [](SpriteQuadCache& s) { s.art->pixelsPerUnit = 64; }, true},
        {"texture resized", [](SpriteQuadCache& s) { s.art->texture->Reinitialize(128, 64); }, true},
        {"texture swapped", [](SpriteQuadCache& s) { s.art->texture = s.alt->texture; }, true},
        {"texture swapped for one of the same size", [](SpriteQuadCache& s) { s.art->texture = Ptr<Texture2D>(s.NewTexture(32, 32)); },
         true},
        {"texture destroyed", [](SpriteQuadCache& s) { s.DropTexture(s.art->texture.get()); }, true},
        {"texture destroyed and another of its size given",
         [](SpriteQuadCache& s) {
             // The replacement has the old texture's size and is made after the old one is
             // destroyed, so it may even land at the same address. Neither size nor address is
             // enough to tell the two apart, yet the quad is expected to be redone.
             s.DropTexture(s.art->texture.get());
             s.art->texture = Ptr<Texture2D>(s.NewTexture(32, 32));
         },
         true},
        {"sprite destroyed", [](SpriteQuadCache& s) { s.DropSprite(s.art); }, true},
        // Made after the old one is gone, so it may take its address.
        {"sprite destroyed and a new one given",
         [](SpriteQuadCache& s) {
             // The texture pointer has to be read before DropSprite, because art is destroyed by
             // it. The texture itself is owned by another list and lives on for the new sprite.
             Texture2D* tex = s.art->texture.get();
             s.DropSprite(s.art);
             s.art = s.NewSprite(tex, {2, 4, 16, 24}, {0.5f, 0.5f});
             s.r->sprite = Ptr<Sprite>(s.art);
         },
         true},
        {"sprite rect, pivot and pixels per unit edited together",
         [](SpriteQuadCache& s) {
             // Three fields that each shape the quad change before a single frame, which must take
             // them all in with one refresh.
             s.art->rect = {1, 2, 30, 28};
             s.art->pivot = {0.5f, 0.5f};
             s.art->pixelsPerUnit = 50;
         },
         true},
        {"flipped in x", [](SpriteQuadCache& s) { s.r->flipX = true; }, true},
        {"flipped in y", [](SpriteQuadCache& s) { s.r->flipY = true; }, true},
        {"sliced at a size",
         [](SpriteQuadCache& s) {
             s.r->drawMode = SpriteDrawMode::Sliced;
             s.r->size = {3, 2};
         },
         true},
        {"colour", [](SpriteQuadCache& s) { s.r->color = Color(0.5f, 0.25f, 1, 0.75f); }, false},
        {"sorting layer and order",
         [](SpriteQuadCache& s) {
             // Sorting fields belong to the draw item and not to the quad: the item has to carry
             // the new layer and order while the refresh count stays at zero.
             s.r->sortingLayerName = "Front";
             s.r->sortingOrder = -4;
         },
         false},
        {"object layer", [](SpriteQuadCache& s) { s.r->gameObject()->layer = 5; }, false},
        {"tint and texture from a property block",
         [](SpriteQuadCache& s) {
             MaterialPropertyBlock block;
             block.SetColor("_Color", Color(1, 0.5f, 0.5f, 1));
             // The block's texture has another size than the sprite's own (64 x 16 against 32 x
             // 32). The item must name the new texture, yet the quad is not expected to be
             // recomputed for it.
             block.SetTexture("_MainTex", s.alt->texture.get());
             s.r->SetPropertyBlock(block);
         },
         false},
        {"own position, turned",
         [](SpriteQuadCache& s) {
             s.r->transform()->SetLocalPosition({1.2f, -0.7f, 0});
         },
         true,
         [](SpriteQuadCache& s) {
             s.r->transform()->SetLocalEulerAngles({0, 0, 33});
         }},
        {"own position, turned out of the plane",
         [](SpriteQuadCache& s) {
             // After a turn about x and y as well as z, the corners no longer share one world z,
             // so a move has to leave each corner's own depth offset intact.
             s.r->transform()->SetPosition({2, 1, 0.5f});
         },
         true,
         [](SpriteQuadCache& s) {
             s.r->transform()->SetLocalEulerAngles({20, -35, 10});
         }},
        {"own position, mirrored",
         [](SpriteQuadCache& s) {
             s.r->transform()->SetLocalPosition({-0.4f, 0.9f, 0.25f});
         },
         true,
         [](SpriteQuadCache& s) {
             s.r->transform()->SetLocalScale({-1.5f, 0.5f, 1});
         }},
        {"own position under a turned parent",
         [](SpriteQuadCache& s) {
             s.r->transform()->SetPosition({-2.5f, 1.25f, 1});
         },
         true, [](SpriteQuadCache& s) { s.r->transform()->SetParent(s.other->transform(), false); }},
        {"own position, flipped and sliced",
         [](SpriteQuadCache& s) {
             s.r->transform()->SetLocalPosition({0.6f, 0.1f, 0});
         },
         true,
         [](SpriteQuadCache& s) {
             s.r->flipX = true;
             s.r->drawMode = SpriteDrawMode::Sliced;
             s.r->size = {3, 2};
         }},
        // A pivot outside the rect, where the quad's far corner summed from the near one is not
        // the bounds' corner.
        {"own position, pivot beyond the rect",
         [](SpriteQuadCache& s) {
             s.r->transform()->SetLocalPosition({0.6f, 0.1f, 0});
         },
         true,
         [](SpriteQuadCache& s) {
             // With 7 pixels at 34 per unit the sprite is about 0.2059 units wide. The left edge
             // lies at -1.5803 * 0.2059 = -0.3253 and the right edge at -0.5803 * 0.2059 =
             // -0.1195, both on the same side of the origin. Adding the width to the left edge
             // gives nearly that second number but may differ in the last bit, and the comparison
             // is exact.
             s.art->rect = {0, 0, 7, 7};
             s.art->pixelsPerUnit = 34;
             s.art->pivot = {1.58026648f, 1.58026648f};
         }},
        {"own position with the pivot edited",
         [](SpriteQuadCache& s) {
             // A move and a change of shape arrive in the same frame. Shifting the cached corners
             // by the distance moved would give the right place with the old pivot, so the shape
             // has to be checked even when the transform explains part of the difference.
             s.r->transform()->SetLocalPosition({0.6f, 0.1f, 0});
             s.art->pivot = {0.5f, 0.5f};
         },
         true},
        {"own position with the texture resized",
         [](SpriteQuadCache& s) {
             // The sprite's rect stays at 32 x 32 pixels while the texture grows to 128 x 64, so
             // the sprite now covers a quarter of its width and half of its height. The move
             // beside it must not hide that the texture coordinates changed.
             s.r->transform()->SetLocalPosition({0.6f, 0.1f, 0});
             s.art->texture->Reinitialize(128, 64);
         },
         true},
        {"parent turned out of the plane",
         [](SpriteQuadCache& s) {
             s.parent->transform()->SetLocalEulerAngles({0, 50, 0});
         },
         true},
        {"deactivated and back",
         [](SpriteQuadCache& s) {
             // Both calls happen between frames, so no frame sees the object inactive. The cached
             // quad is still right and the count expects it to be kept.
             s.r->gameObject()->SetActive(false);
             s.r->gameObject()->SetActive(true);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new renderer with an empty cache and from new sprites, since
        // many cases edit or destroy the ones they are given. The first pass simply replaces the
        // scene SetUp built.
        DropScene();
        BuildScene();
        if (c.before) c.before(*this);
        Step(1);  // the renderer caches its quad
        c.change(*this);
        // The counter is shared by all sprite renderers, so it is read after the change and again
        // right after the step. r is the only one in the scene at that point, and the bounds call,
        // the extra build and the twin below come after the count is checked.
        std::uint64_t before = SpriteRenderer::QuadRefreshes();
        Step(1);
        EXPECT_EQ(SpriteRenderer::QuadRefreshes() - before, c.redoesQuad ? 1u : 0u);
        std::vector<Drawn> framed;
        // The frame's items are copied before the twin exists, so they show what the frame drew
        // with r alone in the scene.
        for (const WorldDrawItem& w : DrawList::Current().World()) framed.push_back(Copy(w));
        Bounds cached = r->bounds();
        // Building r once more outside a frame checks that the cache left by the step serves a
        // direct call as well as the frame itself.
        std::vector<Drawn> alone = BuildAlone(r);
        SpriteRenderer* twin = Twin();
        std::vector<Drawn> fresh = BuildAlone(twin);
        // Where the sprite or its texture is gone, all the lists are empty: the sizes agree at
        // zero, the loop does nothing and the bounds check below is what remains. A mismatch ends
        // the whole test, including the cases still to come.
        ASSERT_EQ(framed.size(), fresh.size());
        ASSERT_EQ(alone.size(), fresh.size());
        for (size_t i = 0; i < fresh.size(); ++i) {
            ExpectSame(framed[i], fresh[i], "the frame's item");
            ExpectSame(alone[i], fresh[i], "built again");
        }
        EXPECT_EQ(cached, twin->bounds());
        // The twin has to go before the next step, or it would be drawn in the frame and counted
        // by the refresh counter.
        DestroyImmediate(twin->gameObject());
    }
}

// Every field of two world items, bit for bit.
void ExpectSameItem(const WorldDrawItem& a, const WorldDrawItem& b) {
    // A failed size check inside ExpectSame returns from there and not from here, so the sorting
    // fields below are still compared and reported.
    ExpectSame(Copy(a), Copy(b), "item");
    EXPECT_EQ(a.inGroup, b.inGroup);
    EXPECT_EQ(a.groupLayer, b.groupLayer);
    EXPECT_EQ(a.groupOrder, b.groupOrder);
    EXPECT_EQ(a.groupKey, b.groupKey);
    EXPECT_EQ(a.blend, b.blend);
    EXPECT_EQ(a.sortKey, b.sortKey);
    // The sequence can match just if both lists were filled in the same order, which is why
    // ExpectFrameAsFresh builds its twins in the order of Renderer::All().
    EXPECT_EQ(a.sequence, b.sequence);
}

// r and three more sprites (one at the root, one beside r, one under the rotated object) and a
// camera, rebuilt for every case.
class SpriteFrameCache : public SpriteQuadCache {
protected:
    // Puts back everything a case may have altered, including the camera, the layer list and the
    // lights. The order matters: old objects are destroyed while the pointers to them are still
    // held, then the new ones are made. Set lit before calling this, as it decides whether lights
    // are added.
    void Rebuild() {
        for (Camera* c : Camera::allCameras()) DestroyImmediate(c->gameObject());
        // The sprite at the root is under neither grand nor other, so DropScene does not reach it.
        // The check covers the first call, when there is none yet, and a case that has destroyed
        // it.
        if (loose) DestroyImmediate(loose.get());
        DropScene();
        SortingLayers::Set({"Back", "Default", "Front"});
        camera = MakeCamera();
        BuildScene();
        // The sprites are shared on purpose: a and c use alt, while b and r use art. Editing one
        // sprite therefore has to reach two renderers with different parents.
        a = Sprite("a", nullptr, alt, {2, 1, 0});
        b = Sprite("b", parent->transform(), art, {-0.5f, 0.5f, -1});
        c = Sprite("c", other->transform(), alt, {0.25f, 0, 0});
        c->color = Color(0.2f, 0.9f, 0.4f, 0.8f);
        loose = Ptr<GameObject>(a->gameObject());
        // Walks a copy of the list, so the loop does not depend on the list staying unchanged
        // while its lights are destroyed. This also removes lights that a case added itself.
        for (Light2D* l : std::vector<Light2D*>(Light2D::All())) DestroyImmediate(l->gameObject());
        // Both stay null in the pass without lights, so the light cases test the pointers before
        // use and change nothing in that pass.
        point = global = nullptr;
        if (!lit) return;
        // A dim global light and a point light whose falloff crosses the sprites.
        global = GameObject::Create("global")->AddComponent<Light2D>();
        global->lightType = Light2DType::Global;
        global->intensity = 0.3f;
        point = GameObject::Create("point")->AddComponent<Light2D>();
        // Seen from here, r and a lie about 1.6 units away, b 1.0 and c 3.3. All four distances
        // fall between the inner radius 0.5 and the outer radius 4, so moving the light or
        // changing its reach alters the shading of every sprite.
        point->transform()->SetPosition({0.5f, 0.5f, 0});
        point->color = Color(1, 0.8f, 0.6f);
        point->pointLightInnerRadius = 0.5f;
        point->pointLightOuterRadius = 4;
    }

public:  // the cases below add sprites and materials
    // Within this class the method's name hides the type of the same name, which is why the
    // parameter and the cases spell the type as kesh::Sprite.
    SpriteRenderer* Sprite(const char* name, Transform* under, kesh::Sprite* art, Vector3 at) {
        GameObject* go = GameObject::Create(name, under);
        go->transform()->SetLocalPosition(at);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = Ptr<kesh::Sprite>(art);
        return s;
    }
    Material* NewMaterial(Color tint) {
        // Renderers refer to these materials without owning them. Rebuild does not clear the list,
        // so a material stays alive until the fixture itself goes, also after its case is over.
        materials.push_back(std::make_unique<Material>());
        materials.back()->SetColor("_Color", tint);
        return materials.back().get();
    }

protected:
    // The frame just drawn against one built now by fresh twins of its renderers: every item, the
    // order, each renderer's bounds and whether it counts as seen.
    void ExpectFrameAsFresh() {
        // The renderers are gathered before the first twin is made, so that a twin is not taken
        // for part of the scene and given a twin of its own.
        std::vector<SpriteRenderer*> scene;
        for (Renderer* x : Renderer::All())
            if (auto* s = dynamic_cast<SpriteRenderer*>(x)) scene.push_back(s);
        DrawList fresh;
        LightField lights;  // unnamed: the twins keep no shaded mesh
        lights.Gather();
        RenderContext ctx(fresh, lights);
        std::vector<GameObject*> twins;
        for (SpriteRenderer* x : scene) {
            SCOPED_TRACE(x->gameObject()->name);
            SpriteRenderer* t = Twin(x);
            twins.push_back(t->gameObject());
            // Read from the original, because Twin copies neither the enabled flag nor
            // forceRenderingOff. A renderer that should not draw still gets a twin for the bounds
            // check, but adds nothing to the fresh list.
            bool drawn = x->isActiveAndEnabled() && !x->forceRenderingOff;
            if (drawn) t->BuildDraw(ctx);
            Bounds bounds = t->bounds();
            EXPECT_EQ(x->bounds(), bounds);
            bool seen = false;
            for (Camera* cam : Camera::allCameras()) {
                Rect v = cam->WorldViewRect();
                Vector3 lo = bounds.min(), hi = bounds.max();
                // The expected visibility is worked out separately here: the bounds must overlap
                // the camera's view, with touching edges counted as overlap, and the camera must
                // see the object's layer. One such camera is enough, and with no cameras nothing
                // counts as seen.
                if (cam->SeesLayer(x->gameObject()->layer) && hi.x >= v.x && lo.x <= v.xMax() && hi.y >= v.y && lo.y <= v.yMax())
                    seen = true;
            }
            // Visibility and drawing are separate questions. A sprite outside all views still has
            // its item in the world list, so the item comparison below includes it while this flag
            // must be false.
            EXPECT_EQ(x->isVisible(), drawn && seen);
        }
        const DrawList& framed = DrawList::Current();
        ASSERT_EQ(framed.World().size(), fresh.World().size());
        for (size_t i = 0; i < fresh.World().size(); ++i) {
            SCOPED_TRACE(i);
            ExpectSameItem(framed.World()[i], fresh.World()[i]);
        }
        fresh.SortWorld();
        // The orders are lists of indices into the world items, so they can be compared directly
        // once the loop above has matched the items place by place.
        EXPECT_EQ(framed.WorldOrder(), fresh.WorldOrder());
        // Removed before the next step, or the second check of the same case would find the twins
        // drawn among the scene's own sprites.
        for (GameObject* t : twins) DestroyImmediate(t);
    }

public:
    bool lit = false;  // Rebuild adds the lights
    Light2D *point = nullptr, *global = nullptr;
    Camera* camera = nullptr;
    SpriteRenderer *a = nullptr, *b = nullptr, *c = nullptr;
    // Tracks the object of a, the one scene sprite without a parent. It reads as empty once the
    // object is destroyed, which Rebuild relies on.
    Ptr<GameObject> loose;
    std::vector<std::unique_ptr<Material>> materials;
};

// Runs each case with and without lights and compares the whole frame: items, draw order, bounds
// and visibility. Checking several renderers together shows errors a single one cannot, such as a
// shared sprite noticed by one renderer and missed by the other, or items out of place after a
// renderer leaves the list.
TEST_F(SpriteFrameCache, AWholeFrameEqualsAFreshBuildAfterEveryChange) {
    using F = std::function<void(SpriteFrameCache&)>;
    struct Case {
        const char* name;
        F before;  // made before the frames that fill the caches
        F change;  // made after them, before the frame checked
    };
    const F none = [](SpriteFrameCache&) {};
    const F group = [](SpriteFrameCache& s) {
        // The group sits on the parent, so r and b are sorted as part of it while a and c are not.
        // One frame thus mixes grouped and ungrouped items.
        auto* g = s.parent->AddComponent<SortingGroup>();
        g->sortingLayerName = "Front";
        g->sortingOrder = 2;
    };
    // Looked up anew at each use, because the parent and its group are different objects after
    // every Rebuild.
    auto theGroup = [](SpriteFrameCache& s) { return s.parent->GetComponent<SortingGroup>(); };
    const std::vector<Case> cases = {
        {"nothing", none, none},
        {"a root sprite moves", none,
         [](SpriteFrameCache& s) {
             s.a->transform()->SetPosition({-1, -2, 0.5f});
         }},
        {"their parent moves", none,
         [](SpriteFrameCache& s) {
             s.parent->transform()->SetLocalPosition({-2, 0, 1});
         }},
        {"re-parented", none, [](SpriteFrameCache& s) { s.b->transform()->SetParent(s.other->transform(), true); }},
        // The quad is made again outside the frame: the kept item must not stay that of the old one.
        {"moved and its bounds asked for before the frame", none,
         [](SpriteFrameCache& s) {
             s.b->transform()->SetPosition({1.5f, -1, 0.25f});
             s.b->bounds();
         }},
        {"parent moved and a child's bounds asked for", none,
         [](SpriteFrameCache& s) {
             s.other->transform()->SetLocalEulerAngles({0, 0, -60});
             s.c->bounds();
         }},
        {"sprite swapped", none, [](SpriteFrameCache& s) { s.a->sprite = Ptr<kesh::Sprite>(s.art); }},
        {"shared sprite edited", none,
         [](SpriteFrameCache& s) {
             s.art->pivot = {0.9f, 0.1f};
         }},
        {"texture swapped in a sprite", none, [](SpriteFrameCache& s) { s.art->texture = s.alt->texture; }},
        {"texture swapped in a sprite for one of the same size", none,
         [](SpriteFrameCache& s) { s.art->texture = Ptr<Texture2D>(s.NewTexture(32, 32)); }},
        {"texture of a shared sprite resized", none, [](SpriteFrameCache& s) { s.alt->texture->Reinitialize(32, 32); }},
        {"texture of a shared sprite destroyed", none, [](SpriteFrameCache& s) { s.DropTexture(s.alt->texture.get()); }},
        // One renderer takes the sprite's new shape before the frame; the other must still see it changed.
        {"shared sprite edited between its renderers' looks", none,
         [](SpriteFrameCache& s) {
             // The edits are staggered so that the two renderers have seen different states: a has
             // met the new pivot, c the new pivot and rect, and neither the new pixels per unit. A
             // "changed" mark on the sprite that the first reader cleared would leave the other
             // renderer stale.
             s.alt->pivot = {0.1f, 0.8f};
             s.a->bounds();
             s.alt->rect = {0, 0, 24, 16};
             s.c->bounds();
             s.alt->pixelsPerUnit = 40;
         }},
        {"sprite destroyed and a new one made for its renderers", none,
         [](SpriteFrameCache& s) {
             Texture2D* tex = s.alt->texture.get();
             s.DropSprite(s.alt);
             s.alt = s.NewSprite(tex, {0, 0, 20, 10}, {0.5f, 0.5f});
             // Only a is given the new sprite. c still refers to the destroyed one and should draw
             // nothing, even if the new sprite was placed at the old address.
             s.a->sprite = Ptr<kesh::Sprite>(s.alt);
         }},
        {"flips", none,
         [](SpriteFrameCache& s) {
             s.c->flipX = true;
             s.a->flipY = true;
         }},
        {"colour", none, [](SpriteFrameCache& s) { s.b->color = Color(1, 0, 0, 0.5f); }},
        // Equal as numbers, not as bits: the item's colour must follow the bits.
        {"colour channel from 0 to -0", [](SpriteFrameCache& s) { s.b->color = Color(1, 0, 0, 0.5f); },
         [](SpriteFrameCache& s) { s.b->color.g = -0.0f; }},
        {"sorting layer and order", none,
         [](SpriteFrameCache& s) {
             s.a->sortingOrder = -5;
             s.c->sortingLayerName = "Back";
         }},
        {"layer list reordered", [](SpriteFrameCache& s) { s.c->sortingLayerName = "Front"; },
         [](SpriteFrameCache&) {
             // No renderer is touched: c keeps the text "Front", but that layer moves from the
             // last place to the first. A layer looked up earlier has to be found again when the
             // list changes.
             SortingLayers::Set({"Front", "Default", "Back"});
         }},
        // The layer's name is compared, not its buffer: edits in place keep the length and the storage.
        {"sorting layer name edited in place, same length", [](SpriteFrameCache& s) { s.c->sortingLayerName = "Back"; },
         [](SpriteFrameCache& s) { s.c->sortingLayerName[0] = 'F'; }},
        {"long sorting layer name edited in its last byte",
         [](SpriteFrameCache& s) {
             // The name is 17 bytes long, so its last byte lies beyond two whole 8-byte words. The
             // edited name is not in the list and the renderer has to stop sorting as the old
             // layer.
             SortingLayers::Set({"Back", "Default", "Front", "ForegroundDetails"});
             s.c->sortingLayerName = "ForegroundDetails";
         },
         [](SpriteFrameCache& s) { s.c->sortingLayerName.back() = 'z'; }},
        {"long sorting layer name edited in its first byte",
         [](SpriteFrameCache& s) {
             SortingLayers::Set({"Back", "Default", "Front", "ForegroundDetails"});
             s.c->sortingLayerName = "ForegroundDetails";
         },
         [](SpriteFrameCache& s) { s.c->sortingLayerName[0] = 'f'; }},
        {"sorting layer name swapped for another of the same length",
         [](SpriteFrameCache& s) {
             SortingLayers::Set({"Back", "Default", "Front", "Fore"});
             s.a->sortingLayerName = "Back";
         },
         [](SpriteFrameCache& s) { s.a->sortingLayerName = "Fore"; }},
        // The longest name kept in place, the shortest one kept aside, and names moving between the two.
        {"seven-byte sorting layer name edited in its last byte",
         [](SpriteFrameCache& s) {
             // Both spellings are listed as layers, so the edit leads from one valid place to
             // another instead of to the fallback for unknown names.
             SortingLayers::Set({"Back", "Default", "Front", "Middle1", "Middle2"});
             s.c->sortingLayerName = "Middle1";
         },
         [](SpriteFrameCache& s) { s.c->sortingLayerName.back() = '2'; }},
        {"eight-byte sorting layer name edited in its last byte",
         [](SpriteFrameCache& s) {
             // The two names stand on opposite sides of "Default", so missing the changed byte
             // would show in the draw order as well as in the item's layer.
             SortingLayers::Set({"Back", "Layer-08", "Default", "Front", "Layer-09"});
             s.c->sortingLayerName = "Layer-08";
         },
         [](SpriteFrameCache& s) { s.c->sortingLayerName.back() = '9'; }},
        {"long sorting layer name cut short in place",
         [](SpriteFrameCache& s) {
             // Cutting the 11-byte name to 5 bytes leaves "Front", which is itself a listed layer,
             // with the characters before the cut unchanged. The length has to be part of the
             // comparison.
             SortingLayers::Set({"Back", "Default", "FrontDetail", "Front"});
             s.c->sortingLayerName = "FrontDetail";
         },
         [](SpriteFrameCache& s) { s.c->sortingLayerName.resize(5); }},
        {"short sorting layer name grown long in place",
         [](SpriteFrameCache& s) {
             SortingLayers::Set({"Back", "Default", "Front", "FrontDetail"});
             s.c->sortingLayerName = "Front";
         },
         [](SpriteFrameCache& s) { s.c->sortingLayerName += "Detail"; }},
        {"two long sorting layer names swapped",
         [](SpriteFrameCache& s) {
             SortingLayers::Set({"Back", "BackgroundFar", "Default", "Front", "ForegroundNear"});
             s.a->sortingLayerName = "BackgroundFar";
             s.c->sortingLayerName = "ForegroundNear";
         },
         [](SpriteFrameCache& s) { std::swap(s.a->sortingLayerName, s.c->sortingLayerName); }},
        {"sorting layer name set again to the same text", [](SpriteFrameCache& s) { s.b->sortingLayerName = "Front"; },
         [](SpriteFrameCache& s) { s.b->sortingLayerName = std::string("Fr") + "ont"; }},
        {"the same layer list set again", [](SpriteFrameCache& s) { s.c->sortingLayerName = "Front"; },
         [](SpriteFrameCache&) {
             SortingLayers::Set({"Back", "Default", "Front"});
         }},
        {"a layer renamed, the name kept by another", [](SpriteFrameCache& s) { s.c->sortingLayerName = "Front"; },
         [](SpriteFrameCache&) {
             // "Front" goes from the last place to the first, and the last place now belongs to
             // "Default". A remembered position would still be a valid one but would stand for
             // another layer.
             SortingLayers::Set({"Front", "Back", "Default"});
         }},
        {"sorting group added", none, group},
        {"sorting group disabled", group, [theGroup](SpriteFrameCache& s) { theGroup(s)->SetEnabled(false); }},
        {"sorting group enabled",
         [group, theGroup](SpriteFrameCache& s) {
             // The group is already disabled when the caches are filled, so the frames before the
             // change draw r and b as ungrouped. Enabling it must move both into the group.
             group(s);
             theGroup(s)->SetEnabled(false);
         },
         [theGroup](SpriteFrameCache& s) { theGroup(s)->SetEnabled(true); }},
        {"sorting group removed", group, [theGroup](SpriteFrameCache& s) { DestroyImmediate(theGroup(s)); }},
        {"sorting group reordered", group, [theGroup](SpriteFrameCache& s) { theGroup(s)->sortingOrder = -3; }},
        // Drawn another way for a frame in which it moved, then back to the kept item.
        {"moved under a sorting group, the group then removed", none,
         [group, theGroup](SpriteFrameCache& s) {
             // The item kept from the ungrouped frames still has the old position, because b moved
             // while it was drawn as part of the group. Once the group is gone that item must not
             // be used again as it was.
             group(s);
             Engine::Step(1);
             s.b->transform()->SetLocalPosition({0.75f, -0.5f, 0});
             Engine::Step(1);
             DestroyImmediate(theGroup(s));
         }},
        {"moved while a material gave its texture, the material then removed", none,
         [](SpriteFrameCache& s) {
             // The material is white, so its texture is the one thing that sets the item apart
             // from the plain one. As above, the move happens while the other way of drawing is in
             // use.
             Material* m = s.NewMaterial(Color::white());
             m->SetTexture("_MainTex", s.alt->texture.get());
             s.b->sharedMaterial = Ptr<Material>(m);
             Engine::Step(1);
             s.b->transform()->SetLocalPosition({0.75f, -0.5f, 0});
             Engine::Step(1);
             s.b->sharedMaterial = nullptr;
         }},
        {"material set", none, [](SpriteFrameCache& s) { s.a->sharedMaterial = Ptr<Material>(s.NewMaterial(Color(0.5f, 1, 1, 1))); }},
        {"material edited in place", [](SpriteFrameCache& s) { s.a->sharedMaterial = Ptr<Material>(s.NewMaterial(Color(0.5f, 1, 1, 1))); },
         [](SpriteFrameCache& s) { s.a->sharedMaterial->SetColor("_Color", Color(1, 1, 0.25f, 0.5f)); }},
        {"material removed", [](SpriteFrameCache& s) { s.a->sharedMaterial = Ptr<Material>(s.NewMaterial(Color(0.5f, 1, 1, 1))); },
         [](SpriteFrameCache& s) { s.a->sharedMaterial = nullptr; }},
        {"white material set", none, [](SpriteFrameCache& s) { s.b->sharedMaterial = Ptr<Material>(s.NewMaterial(Color::white())); }},
        {"material's texture", none,
         [](SpriteFrameCache& s) {
             Material* m = s.NewMaterial(Color::white());
             m->SetTexture("_MainTex", s.art->texture.get());
             s.c->sharedMaterial = Ptr<Material>(m);
         }},
        {"property block", none,
         [](SpriteFrameCache& s) {
             MaterialPropertyBlock block;
             block.SetColor("_Color", Color(0.25f, 0.5f, 1, 1));
             s.b->SetPropertyBlock(block);
         }},
        {"property block cleared",
         [](SpriteFrameCache& s) {
             MaterialPropertyBlock block;
             block.SetFloat("_Alpha", 0.5f);
             s.b->SetPropertyBlock(block);
         },
         [](SpriteFrameCache& s) { s.b->SetPropertyBlock({}); }},
        {"object layer culled by the camera", none,
         [](SpriteFrameCache& s) {
             // The mask has all bits set but bit 3, so the camera sees the other layers. The
             // sprite keeps its world item and just its visibility turns false.
             s.c->gameObject()->layer = 3;
             s.camera->cullingMask = ~(1 << 3);
         }},
        {"deactivated", none, [](SpriteFrameCache& s) { s.a->gameObject()->SetActive(false); }},
        {"parent deactivated", none, [](SpriteFrameCache& s) { s.parent->SetActive(false); }},
        {"disabled", none, [](SpriteFrameCache& s) { s.b->SetEnabled(false); }},
        {"disabled and enabled again between frames", none,
         [](SpriteFrameCache& s) {
             s.b->SetEnabled(false);
             s.b->SetEnabled(true);
         }},
        {"deactivated and reactivated between frames", none,
         [](SpriteFrameCache& s) {
             s.a->gameObject()->SetActive(false);
             s.a->gameObject()->SetActive(true);
         }},
        {"parent deactivated, one child moved out, parent reactivated", none,
         [](SpriteFrameCache& s) {
             s.parent->SetActive(false);
             // Leaving the inactive parent makes b active again under other. Switching the parent
             // back on then concerns r but no longer b.
             s.b->transform()->SetParent(s.other->transform(), true);
             s.parent->SetActive(true);
         }},
        {"enabled while its object is inactive", [](SpriteFrameCache& s) { s.b->SetEnabled(false); },
         [](SpriteFrameCache& s) {
             // Enabling the component is not enough to draw while its object is inactive. The
             // renderer must stay out of the frame although its own flag says enabled.
             s.b->gameObject()->SetActive(false);
             s.b->SetEnabled(true);
         }},
        {"rendering forced off", none, [](SpriteFrameCache& s) { s.c->forceRenderingOff = true; }},
        {"the first renderer disabled (the others move up a slot)", none, [](SpriteFrameCache& s) { s.r->SetEnabled(false); }},
        {"the first renderer enabled again", [](SpriteFrameCache& s) { s.r->SetEnabled(false); },
         [](SpriteFrameCache& s) { s.r->SetEnabled(true); }},
        {"a renderer destroyed", none, [](SpriteFrameCache& s) { DestroyImmediate(s.b->gameObject()); }},
        {"a renderer added", none,
         [](SpriteFrameCache& s) {
             s.Sprite("new", s.parent->transform(), s.alt, {0, -1, 0});
         }},
        // Changes of the object and its transform, which a kept draw record must not hide.
        {"the grandparent moves", none, [](SpriteFrameCache& s) { s.grand->transform()->SetLocalPosition({-1, 0.5f, 0.5f}); }},
        {"moved away and back between frames", none,
         [](SpriteFrameCache& s) {
             const Vector3 at = s.a->transform()->position();
             s.a->transform()->SetPosition({5, 5, 0});
             // Asking for the bounds makes the quad anew at (5, 5). When the frame comes the
             // position equals that of the last frame, so comparing against the last frame alone
             // would miss that the quad in hand is for the other place.
             s.a->bounds();
             s.a->transform()->SetPosition(at);
         }},
        {"moved while inactive, then reactivated", [](SpriteFrameCache& s) { s.a->gameObject()->SetActive(false); },
         [](SpriteFrameCache& s) {
             s.a->transform()->SetPosition({-0.5f, 1, 0});
             s.a->gameObject()->SetActive(true);
         }},
        {"object layer copied from another object", [](SpriteFrameCache& s) { s.other->layer = 3; },
         [](SpriteFrameCache& s) {
             s.c->gameObject()->layer = s.other->layer;
             s.camera->cullingMask = ~(1 << 3);
         }},
        {"re-parented under a rect transform, its fields then edited in place",
         [](SpriteFrameCache& s) {
             GameObject* rect = GameObject::Create("rect", s.grand->transform(), true);
             s.b->transform()->SetParent(rect->transform(), false);
         },
         [](SpriteFrameCache& s) {
             // The cast holds because the case's first step put b under an object created with a
             // rect transform. The fields are then written directly, not through a method of the
             // transform, and must still reach the child's placement.
             auto* rt = static_cast<RectTransform*>(s.b->transform()->parent());
             rt->anchoredPosition = {0.5f, -0.25f};
             rt->pivot = {0, 1};
         }},
        {"camera moved away", none,
         [](SpriteFrameCache& s) {
             // The view is 19.2 units wide, so it now spans x from 30.4 to 49.6, far to the right
             // of all the sprites. Their items stay in the list and their visibility must turn
             // false.
             s.camera->transform()->SetPosition({40, 0, -10});
         }},
        {"a second camera over one sprite", none,
         [](SpriteFrameCache& s) {
             // The first camera is moved out of the way and the second, with a small view, stands
             // where other is, a quarter unit from c. Visibility has to come from any of the
             // cameras and not from the first alone.
             s.camera->transform()->SetPosition({40, 0, -10});
             GameObject* go = GameObject::Create("second camera");
             go->transform()->SetPosition({-3, 0.75f, -10});
             go->AddComponent<Camera>()->orthographicSize = 0.5f;
         }},
        {"camera destroyed", none, [](SpriteFrameCache& s) { DestroyImmediate(s.camera->gameObject()); }},
        {"sliced at a size", none,
         [](SpriteFrameCache& s) {
             s.b->drawMode = SpriteDrawMode::Sliced;
             s.b->size = {3, 2};
         }},
        {"tiled, then resized", [](SpriteFrameCache& s) { s.c->drawMode = SpriteDrawMode::Tiled; },
         [](SpriteFrameCache& s) { s.c->size = {2.5f, 1.5f}; }},
        // Under lights the general path keeps a shaded mesh: the lights' own changes must show.
        {"point light moved", none,
         [](SpriteFrameCache& s) {
             if (s.point) s.point->transform()->SetPosition({-2, 1, 0});
         }},
        {"point light's colour and reach", none,
         [](SpriteFrameCache& s) {
             if (!s.point) return;
             s.point->color = Color(0.2f, 0.4f, 1);
             s.point->pointLightOuterRadius = 2;
             s.point->falloffIntensity = 0.8f;
         }},
        {"point light switched off", none,
         [](SpriteFrameCache& s) {
             if (s.point) s.point->gameObject()->SetActive(false);
         }},
        {"global light's intensity", none,
         [](SpriteFrameCache& s) {
             if (s.global) s.global->intensity = 0.9f;
         }},
        {"light kept to another layer", none,
         [](SpriteFrameCache& s) {
             if (s.point) s.point->targetSortingLayers = {"Front"};
         }},
        {"a light added", none,
         [](SpriteFrameCache& s) {
             // The pass without lights has to stay without them, so the light is added in the lit
             // pass alone. The next Rebuild finds it through Light2D::All() and removes it.
             if (!s.lit) return;
             auto* l = GameObject::Create("another light")->AddComponent<Light2D>();
             l->transform()->SetPosition({2, 1, 0});
             l->pointLightOuterRadius = 1.5f;
         }},
        {"every light destroyed", none,
         [](SpriteFrameCache& s) {
             for (Light2D* l : std::vector<Light2D*>(Light2D::All())) DestroyImmediate(l->gameObject());
             // The lights were destroyed in the loop above, so the pointers are cleared to keep
             // anything later from following them.
             s.point = s.global = nullptr;
         }},
    };
    // Once without lights (one quad a sprite) and once under them (a lit grid a sprite).
    for (bool underLights : {false, true}) {
        lit = underLights;
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (lit ? ", under lights" : ""));
            Rebuild();
            k.before(*this);
            // Two frames, so that the second one can already draw from what the first one kept,
            // and the change then meets caches that are in use.
            Step(2);
            k.change(*this);
            Step(1);
            ExpectFrameAsFresh();
            // The frame right after a change may rebuild its items correctly and still keep a
            // wrong copy. Such a mistake shows in this second frame, when nothing has changed and
            // the kept copy is used.
            Step(1);  // a frame with nothing changed after the change
            ExpectFrameAsFresh();
        }
    }
}

TEST_F(SpriteQuadCache, ADestroyedSpriteOrTextureIsNeverReadFromTheCache) {
    Step(1);
    // Fetched while the texture is alive and used afterwards just to find its entry in the list.
    Texture2D* texture = art->texture.get();
    // The texture goes first, then the sprite: the renderer then draws nothing and is bounded at its position.
    for (auto& t : textures)
        if (t.get() == texture) t.reset();
    Step(1);
    EXPECT_EQ(RenderDevice::Stats().worldItems, 0);
    for (auto& s : sprites)
        if (s.get() == art) s.reset();
    Step(1);
    EXPECT_EQ(RenderDevice::Stats().worldItems, 0);
    // Without a sprite there is no quad to measure, so the bounds shrink to a point: the centre at
    // the transform's position and zero extents, not the extents of the last quad drawn.
    Bounds b = r->bounds();
    EXPECT_EQ(b.center, r->transform()->position());
    EXPECT_EQ(b.extents, Vector3(0, 0, 0));
    // A new sprite at the same place draws at once.
    r->sprite = Ptr<Sprite>(alt);
    Step(1);
    ASSERT_EQ(RenderDevice::Stats().worldItems, 1);
    EXPECT_EQ(DrawList::Current().World()[0].mesh.texture.get(), alt->texture.get());
}

TEST_F(SpriteQuadCache, RenderersDestroyedBetweenAndDuringFramesLeaveTheListRightAndSorted) {
    // Three more sprites at different orders; their slots in the list are reused by others.
    std::vector<SpriteRenderer*> props;
    for (int i = 0; i < 3; ++i) {
        auto* p = MakeSprite("p", Color::white(), {static_cast<float>(i), 0, 0});
        // The orders are 3, 2 and 1 in order of creation, the reverse of how they must be drawn.
        // With r, whose order is 0, the sorted list reads 0, 1, 2, 3, so an unsorted list cannot
        // pass by chance.
        p->sortingOrder = 3 - i;
        props.push_back(p);
    }
    Step(2);
    ASSERT_EQ(RenderDevice::Stats().worldItems, 4);
    // Reads the items through the sorted index list and not in the order they are stored, so the
    // result is the order of drawing.
    auto orders = [] {
        std::vector<int> out;
        const DrawList& list = DrawList::Current();
        for (std::uint32_t i : list.WorldOrder()) out.push_back(list.World()[i].sortingOrder);
        return out;
    };
    EXPECT_EQ(orders(), (std::vector<int>{0, 1, 2, 3}));
    // props[1] has order 2, so the list must close up to 0, 1, 3 without leaving its slot behind.
    DestroyImmediate(props[1]->gameObject());
    Step(1);
    EXPECT_EQ(orders(), (std::vector<int>{0, 1, 3}));
    // Destroyed in the middle of a frame (a late update), with its own sprite gone too.
    props[0]->sprite = Ptr<Sprite>(SolidSprite(Color::white()));
    // Drops the sprite just given to props[0], so the renderer enters its last frame with a sprite
    // that no longer exists.
    sprites.back().reset();
    Destroy(props[0]->gameObject());
    // In the same frame that loses order 3, the remaining prop goes from 1 to 9. The expected 0, 9
    // needs both the removal and the new order to be taken in.
    props[2]->sortingOrder = 9;
    Step(1);
    EXPECT_EQ(orders(), (std::vector<int>{0, 9}));
    Step(1);
    EXPECT_EQ(orders(), (std::vector<int>{0, 9}));
}

// What an unchanged sprite's frame reads of its renderer lies in lines 1-4 of it (the object
// starts a line; line 0 is the object's own), and nothing else is mixed in but a pointer.
TEST_F(SpriteQuadCache, AnUnchangedFramesFieldsLieInFourCacheLines) {
    // The allowed range runs from byte 64 up to byte 320, which is 256 bytes or four lines of 64.
    // A frame field has to lie wholly inside it, so one that starts at 316 and takes 8 bytes would
    // fail.
    constexpr std::size_t Line = 64, First = Line, End = 5 * Line;
    // The offsets below say which cache line a field is in only if the object itself starts on a
    // line boundary; otherwise the same 256 bytes would spread over five lines.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(r) % Line, 0u);
    std::vector<Renderer::FieldPlace> fields = SpriteRenderer::FrameFields(*r);
    std::size_t frameEnd = 0, mixedIn = 0;
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_LE(f.offset + f.size, sizeof(SpriteRenderer));
        if (!f.frame) continue;
        EXPECT_GE(f.offset, First);
        EXPECT_LE(f.offset + f.size, End);
        frameEnd = std::max(frameEnd, f.offset + f.size);
    }
    // Adds up the listed fields that an unchanged frame does not need but that start before the
    // end of the last one it does. At most the size of one pointer may be spent this way, so a new
    // rarely used member belongs behind the frame's fields.
    for (const auto& f : fields)
        if (!f.frame && f.offset < frameEnd) mixedIn += f.size;
    EXPECT_LE(mixedIn, sizeof(void*));
    // No two places overlap: the offsets are those of distinct members.
    std::sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    // After sorting by offset it is enough to compare neighbours: a 12-byte field at offset 64
    // requires the next to start at 76 or later. Starting at 1 keeps the index valid for an empty
    // list too.
    for (size_t i = 1; i < fields.size(); ++i) EXPECT_LE(fields[i - 1].offset + fields[i - 1].size, fields[i].offset) << fields[i].name;
}

}  // namespace kesh::test
