#include <cstring>
#include <vector>

#include "engine/core/ChangeVersions.h"
#include "engine/core/EngineAccess.h"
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
