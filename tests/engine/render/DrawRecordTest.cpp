#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ChangeVersions.h"
#include "engine/core/EngineAccess.h"
#include "engine/render/Material.h"
#include "engine/scene/ContentReader.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace kesh;

namespace draw_record_test {

// One world item as the frame left it, bit for bit.
struct DrawRecordItem {
    std::vector<DrawVertex> vertices;
    const Texture2D* texture = nullptr;
    std::uint64_t sortKey = 0;
    int objectLayer = 0;
    bool operator==(const DrawRecordItem& o) const {
        return vertices.size() == o.vertices.size() &&
               std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(DrawVertex)) == 0 && texture == o.texture &&
               sortKey == o.sortKey && objectLayer == o.objectLayer;
    }
};

std::vector<DrawRecordItem> DrawRecordFrame() {
    std::vector<DrawRecordItem> out;
    const DrawList& list = DrawList::Current();
    for (const WorldDrawItem& w : list.World())  // in submission order: the renderers' order
        out.push_back({w.mesh.vertices, w.mesh.texture.get(), w.sortKey, w.objectLayer});
    return out;
}

// An object and its transform made to lie: every field the frame could read of them says
// something else (inactive, a template, another layer, another transform, another place).
class DrawRecordPoison {
public:
    DrawRecordPoison(SpriteRenderer* r, Transform* decoy) : go(r->gameObject()), t(r->transform()) {
        core = const_cast<GameObjectCore*>(EngineAccess::OwnerCore(r));
        saved = *core;
        savedLayer = go->layer;
        savedPos = EngineAccess::LocalPosition(t);
        savedDirty = EngineAccess::WorldDirtyFlag(t);
        core->activeInHierarchy = false;
        core->isTemplate = true;
        core->transform = decoy;
        core->cleanWorldStamp = 0x5eed;
        // Written past the layer's counted writes, as a stray store would.
        std::memcpy(static_cast<void*>(&go->layer), &PoisonLayer, sizeof(int));
        EngineAccess::LocalPosition(t) = {40, -30, 9};
        EngineAccess::WorldDirtyFlag(t) = true;
    }
    ~DrawRecordPoison() {
        const std::uint32_t slot = core->changeSlot;
        *core = saved;
        core->changeSlot = slot;
        const int layer = savedLayer;
        std::memcpy(static_cast<void*>(&go->layer), &layer, sizeof(int));
        EngineAccess::LocalPosition(t) = savedPos;
        EngineAccess::WorldDirtyFlag(t) = savedDirty;
    }
    DrawRecordPoison(const DrawRecordPoison&) = delete;
    DrawRecordPoison& operator=(const DrawRecordPoison&) = delete;
    GameObjectCore* core;
    static constexpr int PoisonLayer = 7;

private:
    GameObject* go;
    Transform* t;
    GameObjectCore saved;
    int savedLayer;
    Vector3 savedPos;
    bool savedDirty;
};

// A renderer made to lie the same way: its draw inputs overwritten past their tracked writes.
class DrawRecordRendererPoison {
public:
    explicit DrawRecordRendererPoison(SpriteRenderer* r) : r(r) {
        Save();
        const Color red{1, 0, 0, 1};
        const Vector2 big{3, 3};
        const int order = 9;
        const bool yes = true;
        const SpriteDrawMode sliced = SpriteDrawMode::Sliced;
        std::memcpy(static_cast<void*>(&r->color), &red, sizeof red);
        std::memcpy(static_cast<void*>(&r->size), &big, sizeof big);
        std::memcpy(static_cast<void*>(&r->sortingOrder), &order, sizeof order);
        std::memcpy(static_cast<void*>(&r->flipY), &yes, sizeof yes);
        std::memcpy(static_cast<void*>(&r->drawMode), &sliced, sizeof sliced);
    }
    ~DrawRecordRendererPoison() {
        std::memcpy(static_cast<void*>(&r->color), &color, sizeof color);
        std::memcpy(static_cast<void*>(&r->size), &size, sizeof size);
        std::memcpy(static_cast<void*>(&r->sortingOrder), &order, sizeof order);
        std::memcpy(static_cast<void*>(&r->flipY), &flipY, sizeof flipY);
        std::memcpy(static_cast<void*>(&r->drawMode), &mode, sizeof mode);
    }
    DrawRecordRendererPoison(const DrawRecordRendererPoison&) = delete;
    DrawRecordRendererPoison& operator=(const DrawRecordRendererPoison&) = delete;

private:
    void Save() {
        color = r->color;
        size = r->size;
        order = r->sortingOrder;
        flipY = r->flipY;
        mode = r->drawMode;
    }
    SpriteRenderer* r;
    Color color;
    Vector2 size;
    int order = 0;
    bool flipY = false;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
};

class DrawRecordTest : public kesh::test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = MakeCamera();
        camera->cullingMask = ~(1 << DrawRecordPoison::PoisonLayer);
        art = SolidSprite(Color::white());
        parent = GameObject::Create("parent");
        parent->transform()->SetLocalPosition({0.5f, 0.25f, 0});
        parent->transform()->SetLocalEulerAngles({0, 0, 20});
        mover = Make("mover", nullptr, {-1, 0, 0});
        still = Make("still", parent->transform(), {1, -0.5f, 0.25f});
        last = Make("last", nullptr, {0.5f, 1, 0});
        decoy = GameObject::Create("decoy")->transform();
        decoy->SetPosition({3, 3, 0});
    }

public:  // the cases' changes reach the scene
    SpriteRenderer* Make(const char* name, Transform* under, Vector3 at) {
        GameObject* go = GameObject::Create(name, under);
        go->transform()->SetLocalPosition(at);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = Ptr<Sprite>(art);
        return s;
    }
    Camera* camera = nullptr;
    Sprite* art = nullptr;
    GameObject* parent = nullptr;
    SpriteRenderer *mover = nullptr, *still = nullptr, *last = nullptr;
    Transform* decoy = nullptr;
};

TEST_F(DrawRecordTest, AnUnchangedSpritesFrameReadsNothingOfItsObjectOrTransform) {
    Step(2);
    ASSERT_TRUE(still->isVisible());
    // The sprite before it moves in the frame checked: the frame does real work around it.
    mover->transform()->SetPosition({-1.5f, 0.5f, 0});
    Step(1);
    const std::vector<DrawRecordItem> expected = DrawRecordFrame();
    ASSERT_EQ(expected.size(), 3u);
    mover->transform()->SetPosition({-1, 0.25f, 0});
    {
        DrawRecordPoison poison(still, decoy);
        DrawRecordRendererPoison lies(still);
        Step(1);
        const std::vector<DrawRecordItem> framed = DrawRecordFrame();
        ASSERT_EQ(framed.size(), 3u);
        EXPECT_EQ(framed[1], expected[1]);  // `still`, drawn from its record
        EXPECT_TRUE(still->isVisible());
        // The same lie told with the object's version moved on is read, and shows.
        ChangeVersions::Bump(*poison.core);
        Step(1);
        EXPECT_EQ(DrawRecordFrame().size(), 2u);
        EXPECT_FALSE(still->isVisible());
    }
    // Told the truth again (a new version), it draws as before.
    ChangeVersions::Bump(*EngineAccess::OwnerCore(still));
    Step(1);
    const std::vector<DrawRecordItem> after = DrawRecordFrame();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1], expected[1]);
    EXPECT_TRUE(still->isVisible());
    // The renderer's own lie, told with only its record marked changed, shows too.
    {
        DrawRecordRendererPoison lies(still);
        Step(1);
        EXPECT_EQ(DrawRecordFrame()[1], expected[1]);
        still->MarkDrawChanged();
        Step(1);
        EXPECT_NE(DrawRecordFrame()[1], expected[1]);
    }
    still->MarkDrawChanged();
    Step(1);
    EXPECT_EQ(DrawRecordFrame()[1], expected[1]);
}

namespace {
// Whether the record of `r` is kept (the frame may stand it for the renderer).
bool DrawRecordKept(const Renderer* r) {
    for (const DrawRecord& rec : Renderer::Records())
        if (rec.renderer == r) return rec.kept;
    ADD_FAILURE() << "no record";
    return false;
}

// The world items of fresh renderers with the fields of every sprite renderer now: made at the
// same places, with nothing kept, built into a list of their own.
std::vector<DrawRecordItem> DrawRecordFreshFrame() {
    std::vector<SpriteRenderer*> scene;
    for (Renderer* x : Renderer::All())
        if (auto* s = dynamic_cast<SpriteRenderer*>(x)) scene.push_back(s);
    DrawList fresh;
    LightField lights;
    lights.Gather();
    RenderContext ctx(fresh, lights);
    std::vector<GameObject*> twins;
    for (SpriteRenderer* x : scene) {
        Transform* t = x->transform();
        GameObject* go = GameObject::Create("twin", t->parent());
        twins.push_back(go);
        go->layer = x->gameObject()->layer;
        go->transform()->SetLocalPosition(t->localPosition());
        go->transform()->SetLocalRotation(t->localRotation());
        go->transform()->SetLocalScale(t->localScale());
        auto* twin = go->AddComponent<SpriteRenderer>();
        twin->sprite = x->sprite;
        twin->color = x->color;
        twin->flipX = x->flipX;
        twin->flipY = x->flipY;
        twin->drawMode = x->drawMode;
        twin->size = x->size;
        twin->sortingLayerName = x->sortingLayerName;
        twin->sortingOrder = x->sortingOrder;
        twin->sharedMaterial = x->sharedMaterial;
        twin->SetPropertyBlock(x->PropertyBlock());
        if (x->isActiveAndEnabled() && !x->forceRenderingOff) twin->BuildDraw(ctx);
    }
    for (GameObject* go : twins) DestroyImmediate(go);
    std::vector<DrawRecordItem> out;
    for (const WorldDrawItem& w : fresh.World()) out.push_back({w.mesh.vertices, w.mesh.texture.get(), w.sortKey, w.objectLayer});
    return out;
}
}  // namespace

// Each write to a draw input (whole, by member, by copy) marks the record and draws what fresh
// renderers draw. The writes add up: each case starts from where the last left the scene.
TEST_F(DrawRecordTest, EveryFieldWriteDrawsWhatAFreshListDraws) {
    Sprite* wide = SolidSprite(Color(0.5f, 1, 0.25f, 1), 60);
    auto ownTinted = std::make_unique<Material>();
    Material* tinted = ownTinted.get();
    tinted->SetColor("_Color", Color(0.5f, 0.5f, 1, 1));
    const std::size_t recordsBefore = Renderer::Records().size(), slotsBefore = ChangeVersions::InUse();
    struct Write {
        const char* name;
        std::function<void(DrawRecordTest&)> apply;
        bool marks = true;  // still's record is marked changed
    };
    const std::vector<Write> writes = {
        {"colour", [](DrawRecordTest& s) { s.still->color = Color(1, 0.5f, 0, 1); }},
        {"alpha alone", [](DrawRecordTest& s) { s.still->color.a = 0.5f; }},
        {"green scaled", [](DrawRecordTest& s) { s.still->color.g *= 0.25f; }},
        {"flipped in x", [](DrawRecordTest& s) { s.still->flipX = true; }},
        {"flipped in y", [](DrawRecordTest& s) { s.still->flipY = !s.still->flipY; }},
        {"sliced while flipped (one quad of the size)", [](DrawRecordTest& s) { s.still->drawMode = SpriteDrawMode::Sliced; }},
        {"sized", [](DrawRecordTest& s) { s.still->size = Vector2{2, 0.5f}; }},
        {"height alone", [](DrawRecordTest& s) { s.still->size.y = 1.5f; }},
        {"width grown", [](DrawRecordTest& s) { s.still->size.x += 0.25f; }},
        {"unflipped: sliced mesh", [](DrawRecordTest& s) {
             s.still->flipX = false;
             s.still->flipY = false;
         }},
        {"simple again", [](DrawRecordTest& s) { s.still->drawMode = SpriteDrawMode::Simple; }},
        {"another sprite", [wide](DrawRecordTest& s) { s.still->sprite = Ptr<Sprite>(wide); }},
        {"no sprite", [](DrawRecordTest& s) { s.still->sprite = nullptr; }},
        {"the sprite back", [](DrawRecordTest& s) { s.still->sprite = s.art; }},
        {"order", [](DrawRecordTest& s) { s.still->sortingOrder = 4; }},
        {"order stepped", [](DrawRecordTest& s) { ++s.still->sortingOrder; }},
        {"order lowered", [](DrawRecordTest& s) { s.still->sortingOrder -= 7; }},
        {"sorting layer", [](DrawRecordTest& s) { s.still->sortingLayerName = "Front"; }},
        {"forced off", [](DrawRecordTest& s) { s.still->forceRenderingOff = true; }},
        {"forced on", [](DrawRecordTest& s) { s.still->forceRenderingOff = false; }},
        {"disabled", [](DrawRecordTest& s) { s.still->SetEnabled(false); }},
        {"enabled", [](DrawRecordTest& s) { s.still->SetEnabled(true); }},
        {"a tinting material", [tinted](DrawRecordTest& s) { s.still->sharedMaterial = Ptr<Material>(tinted); }},
        {"no material", [](DrawRecordTest& s) { s.still->sharedMaterial = nullptr; }},
        {"a property block", [](DrawRecordTest& s) {
             MaterialPropertyBlock block;
             block.SetColor("_Color", Color(1, 0.25f, 0.25f, 1));
             s.still->SetPropertyBlock(block);
         }},
        {"an empty block", [](DrawRecordTest& s) { s.still->SetPropertyBlock(MaterialPropertyBlock{}); }},
        {"copied from another renderer", [](DrawRecordTest& s) {
             s.last->color = Color(0, 1, 1, 0.75f);
             s.last->sortingOrder = -2;
             s.still->color = s.last->color;
             s.still->sortingOrder = s.last->sortingOrder;
         }},
        {"the object copied whole", [](DrawRecordTest& s) { Instantiate(s.still->gameObject(), s.parent->transform()); }, false},
        {"the copy's colour", [](DrawRecordTest& s) {
             s.parent->transform()->GetChild(s.parent->transform()->childCount() - 1)->GetComponent<SpriteRenderer>()->color.b = 0;
         }, false},
    };
    Step(2);
    for (const Write& w : writes) {
        SCOPED_TRACE(w.name);
        Step(1);
        ASSERT_TRUE(DrawRecordKept(still));
        w.apply(*this);
        EXPECT_EQ(!DrawRecordKept(still), w.marks);
        for (int frame = 0; frame < 2; ++frame) {  // the frame that sees the write, then the one that keeps it
            Step(1);
            EXPECT_EQ(DrawRecordFrame(), DrawRecordFreshFrame()) << "frame " << frame;
        }
    }
    // Torn down (the copy with its parent), the records and change slots are given back.
    ASSERT_EQ(DrawRecordFrame().size(), 4u);
    DestroyImmediate(parent);
    DestroyImmediate(mover->gameObject());
    DestroyImmediate(last->gameObject());
    Step(1);
    EXPECT_EQ(Renderer::Records().size(), recordsBefore - 3);
    EXPECT_EQ(ChangeVersions::InUse(), slotsBefore);
    EXPECT_TRUE(DrawRecordFrame().empty());
}

TEST_F(DrawRecordTest, ObjectChangesMoveTheVersionAndLayerWritesAreCounted) {
    Step(1);
    const std::uint32_t slot = EngineAccess::OwnerCore(still)->changeSlot;
    ASSERT_NE(slot, 0u);
    struct Change {
        const char* name;
        void (*apply)(DrawRecordTest&);
        bool moves;  // the version of `still`'s object moves on
    };
    const Change changes[] = {
        {"its transform moved", [](DrawRecordTest& s) { s.still->transform()->SetLocalPosition({1, 0, 0}); }, true},
        {"its parent rotated", [](DrawRecordTest& s) { s.parent->transform()->SetLocalEulerAngles({0, 0, -15}); }, true},
        {"its parent deactivated", [](DrawRecordTest& s) { s.parent->SetActive(false); }, true},
        {"reactivated", [](DrawRecordTest& s) { s.parent->SetActive(true); }, true},
        {"re-parented", [](DrawRecordTest& s) { s.still->transform()->SetParent(s.decoy, true); }, true},
        {"another object moved", [](DrawRecordTest& s) { s.last->transform()->SetLocalPosition({0, 2, 0}); }, false},
        {"its own fields written", [](DrawRecordTest& s) { s.still->color = Color(1, 0, 0, 1); }, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Step(1);  // the frame cleans what the last change made stale
        const std::uint32_t before = ChangeVersions::Of(slot);
        c.apply(*this);
        EXPECT_EQ(ChangeVersions::Of(slot) != before, c.moves);
    }
    const std::uint64_t writes = ChangeVersions::LayerWrites();
    still->gameObject()->layer = last->gameObject()->layer;  // a copy counts as a write too
    last->gameObject()->layer = 2;
    EXPECT_EQ(ChangeVersions::LayerWrites(), writes + 2);
    EXPECT_EQ(static_cast<int>(last->gameObject()->layer), 2);
    // A destroyed object gives its slot up, with a version its next holder never saw.
    const std::uint32_t held = ChangeVersions::Of(slot);
    const std::size_t inUse = ChangeVersions::InUse();
    DestroyImmediate(still->gameObject());
    EXPECT_EQ(ChangeVersions::InUse(), inUse - 1);
    EXPECT_NE(ChangeVersions::Of(slot), held);
}

}  // namespace draw_record_test
