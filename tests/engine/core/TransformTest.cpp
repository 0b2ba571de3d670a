/*
 * Checks transforms: rotations, parenting, rectangle layout and, at most length, the cached world
 * matrices and rectangles that have to follow every change. The cache tests share one pattern:
 * build a small tree, read it so that the caches are filled, change something, then compare the
 * cached answer with one worked out afresh from the local fields. Recompute counts and stamps
 * reached through EngineAccess show that clean reads do no work and that stale ones are known as
 * stale.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "tests/support/EngineFixture.h"

using namespace kesh;

namespace {

class TransformTest : public kesh::test::EngineTest {};

// Each axis is compared on its own with room for the rounding of float rotations. Tests that need
// exact results use ExpectSameBits or plain equality instead.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(TransformTest, EulerAnglesRoundTripNormalisedToZeroTo360) {
    const Vector3 cases[] = {{0, 0, 90}, {0, 0, -90}, {30, 45, 60}, {10, -20, 370}, {0, 180, 0}};
    // Angles come back in the range from 0 to 360: -90 reads as 270, -20 as 340, and 370 as 10.
    const Vector3 expected[] = {{0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {10, 340, 10}, {0, 180, 0}};
    for (size_t i = 0; i < std::size(cases); ++i) ExpectNear(Quaternion::Euler(cases[i]).eulerAngles(), expected[i]);
}

TEST_F(TransformTest, WorldPlacementThroughParents) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    child->transform()->SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned a quarter to (0, 2, 0) and then shifted
    // by the parent's place to (10, 2, 0). The inverse takes the same point back to the child's
    // own origin, and to (1, 0, 0) as the parent sees it.
    ExpectNear(child->transform()->position(), {10, 2, 0});
    ExpectNear(child->transform()->InverseTransformPoint({10, 2, 0}), {0, 0, 0});
    ExpectNear(parent->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetPosition({5, 5, 0});
    b->transform()->SetPosition({1, 2, 0});
    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 2, 0});
    // Keeping the world place rewrites the local one: (1, 2) less the parent's (5, 5) is (-4, -3).
    // Keeping the local place, as for c below, moves the object in the world to (5 + 1, 5 + 2) =
    // (6, 7).
    ExpectNear(b->transform()->localPosition(), {-4, -3, 0});
    GameObject* c = GameObject::Create("C");
    c->transform()->SetPosition({1, 2, 0});
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->localPosition(), {1, 2, 0});
    ExpectNear(c->transform()->position(), {6, 7, 0});
}

TEST_F(TransformTest, SiblingOrder) {
    GameObject* p = GameObject::Create("P");
    GameObject* kids[3];
    for (int i = 0; i < 3; ++i) kids[i] = GameObject::Create(std::string(1, static_cast<char>('a' + i)), p->transform());
    // The order goes from abc to cab, and moving a to index 2 then gives cba, which leaves b in
    // the middle.
    kids[2]->transform()->SetAsFirstSibling();
    kids[0]->transform()->SetSiblingIndex(2);
    std::string order;
    for (int i = 0; i < 3; ++i) order += p->transform()->GetChild(i)->gameObject()->name;
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(kids[1]->transform()->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, SetParentCycleIsRefused) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    // B is already below A, so this would close a loop, and a walk up the parents such as the one
    // in Composed would never end. The call logs an error and leaves A a root.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "cycle"), 1);
}

TEST_F(TransformTest, RectTransformLayoutMath) {
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    auto* rootRect = static_cast<RectTransform*>(root->transform());
    rootRect->sizeDelta = {1920, 1080};
    GameObject* panel = GameObject::Create("Panel", root->transform(), true);
    auto* r = static_cast<RectTransform*>(panel->transform());
    // Stretched over the left half with 10 px margins.
    r->anchorMin = {0, 0};
    r->anchorMax = {0.5f, 1};
    r->pivot = {0, 0};
    r->SetOffsetMin({10, 10});
    r->SetOffsetMax({-10, -10});
    // The left half of 1920 is 960, less 10 on either side gives 940; the full height of 1080 less
    // 20 gives 1060.
    EXPECT_FLOAT_EQ(r->rect().width, 940);
    EXPECT_FLOAT_EQ(r->rect().height, 1060);
    Vector3 corners[4];
    r->GetWorldCorners(corners);
    // The canvas is centred on the origin, so its lower left is (-960, -540) and the margin brings
    // the panel's corner to (-950, -530). Corner 0 is the lower left and corner 2 the upper right.
    ExpectNear(corners[0], {-950, -530, 0});
    ExpectNear(corners[2], {-10, 530, 0});
    // A fixed-size child anchored top-right.
    GameObject* badge = GameObject::Create("Badge", panel->transform(), true);
    auto* b = static_cast<RectTransform*>(badge->transform());
    b->anchorMin = b->anchorMax = {1, 1};
    b->pivot = {1, 1};
    b->sizeDelta = {40, 20};
    b->anchoredPosition = {-5, -5};
    b->GetWorldCorners(corners);
    // The badge hangs from the panel's upper right at (-10, 530). Its offset of (-5, -5) puts its
    // own upper right at (-15, 525), and its size of 40 by 20 puts the lower left at (-55, 505).
    ExpectNear(corners[2], {-15, 525, 0});
    ExpectNear(corners[0], {-55, 505, 0});
}

// The world matrix composed afresh from local placements, for comparing against the cached one.
Matrix4x4 Composed(const Transform* t) {
    // Only local values and parent links are read, so a stale world cache cannot leak into the
    // result. The parent's matrix stands on the left; the bit-for-bit comparisons depend on this
    // order, since another grouping of float products may round differently.
    Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? Composed(t->parent()) * local : local;
}

void ExpectSameWorld(const Transform* t) {
    Matrix4x4 cached = t->localToWorldMatrix(), fresh = Composed(t);
    // The origin shows only the translation, while the point (1, 2, 3) brings rotation and scale
    // into the comparison.
    ExpectNear(cached.MultiplyPoint({0, 0, 0}), fresh.MultiplyPoint({0, 0, 0}));
    ExpectNear(cached.MultiplyPoint({1, 2, 3}), fresh.MultiplyPoint({1, 2, 3}));
    ExpectNear(t->position(), fresh.MultiplyPoint({0, 0, 0}));
}

// Grandparent G > parent P > leaf L, plus a spare root S, every world matrix read once (cached).
struct Chain {
    // Members are initialised in the order they are declared, so each parent must stay above the
    // children that take its transform.
    GameObject* g = GameObject::Create("G");
    GameObject* p = GameObject::Create("P", g->transform());
    GameObject* leaf = GameObject::Create("L", p->transform());
    GameObject* spare = GameObject::Create("S");
    Chain() {
        // With these places the leaf stands at (1 + 3, 2 + 4, 0) = (4, 6, 0) in the world, which
        // is where every case below starts from.
        g->transform()->SetPosition({1, 2, 0});
        p->transform()->SetLocalPosition({3, 0, 0});
        leaf->transform()->SetLocalPosition({0, 4, 0});
        spare->transform()->SetPosition({-7, 5, 0});
        for (GameObject* o : {g, p, leaf, spare}) (void)o->transform()->localToWorldMatrix();
    }
};

TEST_F(TransformTest, EveryChangeAboveALeafReachesItsCachedWorldMatrix) {
    struct Case {
        const char* what;
        void (*change)(Chain&);
        Vector3 leafWorld;
    };
    const Case cases[] = {
        {"grandparent moved",
         [](Chain& c) {
             c.g->transform()->SetLocalPosition({10, 0, 0});
         },
         {13, 4, 0}},
        {"grandparent turned",
         [](Chain& c) {
             // Seen from the grandparent the leaf is at (3, 4). A quarter turn makes that (-4, 3),
             // and adding the grandparent's (1, 2) gives (-3, 5).
             c.g->transform()->SetLocalEulerAngles({0, 0, 90});
         },
         {-3, 5, 0}},
        {"grandparent scaled",
         [](Chain& c) {
             c.g->transform()->SetLocalScale({2, 2, 1});
         },
         {7, 10, 0}},
        {"parent moved in world space",
         [](Chain& c) {
             c.p->transform()->SetPosition({0, 0, 0});
         },
         {0, 4, 0}},
        {"parent moved under the spare, keeping its local place",
         [](Chain& c) { c.p->transform()->SetParent(c.spare->transform(), false); },
         {-4, 9, 0}},
        {"parent moved to the root, keeping its world place",
         [](Chain& c) {
             // The parent keeps its world place (4, 2, 0) and the leaf stays 4 above it. Moving
             // the former grandparent afterwards shows that the link is cut, because (4, 6, 0)
             // must not change.
             c.p->transform()->SetParent(nullptr, true);
             c.g->transform()->SetLocalPosition({50, 50, 0});
         },
         {4, 6, 0}},
        {"leaf moved under the spare", [](Chain& c) { c.leaf->transform()->SetParent(c.spare->transform(), false); }, {-7, 9, 0}},
        {"grandparent's fields read in place",
         [](Chain& c) { ContentReader::ReadObjectFields(*c.g->transform(), Json::parse(R"({"localPosition": [10, 0, 0]})"), "test"); },
         {13, 4, 0}},
        {"grandparent translated",
         [](Chain& c) {
             c.g->transform()->Translate({0, -2, 0}, true);
         },
         {4, 4, 0}},
        {"children of the parent detached, then the grandparent moved",
         [](Chain& c) {
             c.p->transform()->DetachChildren();
             c.g->transform()->SetLocalPosition({0, 0, 0});
         },
         {4, 6, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Chain c;
        // The inverses and stamps are cached with the matrices they came from.
        std::uint64_t leafStamp = c.leaf->transform()->worldStamp();
        // Filling the inverse cache before the change matters: if a change marked only the forward
        // matrix as stale, the exact comparison below would meet the old inverse.
        for (GameObject* o : {c.leaf, c.p}) (void)o->transform()->worldToLocalMatrix();
        k.change(c);
        ExpectNear(c.leaf->transform()->position(), k.leafWorld);
        ExpectSameWorld(c.leaf->transform());
        ExpectSameWorld(c.p->transform());
        // The stamp has to differ even in rows where the leaf ends at (4, 6, 0) again, so it tells
        // that the world may have changed, not that the place is another.
        EXPECT_NE(c.leaf->transform()->worldStamp(), leafStamp);
        for (GameObject* o : {c.leaf, c.p}) {
            const Transform* t = o->transform();
            Matrix4x4 inverse = t->worldToLocalMatrix(), fresh = t->localToWorldMatrix().Inverse();
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) EXPECT_EQ(inverse.m[i][j], fresh.m[i][j]) << o->name << " " << i << j;
        }
    }
}

TEST_F(TransformTest, CleanReadsComputeNoMatrix) {
    Chain c;
    // The tests look at the difference from this count, since building the chain has already
    // computed matrices.
    std::uint64_t before = EngineAccess::WorldRecomputes<Transform>();
    for (int i = 0; i < 3; ++i) (void)c.leaf->transform()->localToWorldMatrix();
    EXPECT_EQ(EngineAccess::WorldRecomputes<Transform>(), before);
    // A change at the top recomputes the chain once, then reads are clean again.
    c.g->transform()->SetLocalPosition({0, 0, 0});
    (void)c.leaf->transform()->localToWorldMatrix();
    (void)c.leaf->transform()->localToWorldMatrix();
    // One matrix each for G, P and L makes three; the second read of the leaf adds none.
    EXPECT_EQ(EngineAccess::WorldRecomputes<Transform>(), before + 3);
    // The spare root is not under the change.
    (void)c.spare->transform()->localToWorldMatrix();
    EXPECT_EQ(EngineAccess::WorldRecomputes<Transform>(), before + 3);
}

// Every entry of two matrices, bit for bit: a move that redoes only the translation must leave
// exactly what the whole product gives.
void ExpectSameBits(const Matrix4x4& a, const Matrix4x4& b, const std::string& who) {
    // The bytes are compared because == would accept 0 against -0 and would never accept a NaN as
    // equal to itself. The first index of m is the column and the second the row.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(std::memcmp(&a.m[c][r], &b.m[c][r], sizeof(float)), 0)
                << who << " column " << c << " row " << r << ": " << a.m[c][r] << " against " << b.m[c][r];
}

// A turned, mirrored root R > a parent P turned out of the plane > leaf L, a plain root F, and a
// scaled canvas C > rect D > plain E.
struct Rig {
    GameObject* r = GameObject::Create("R");
    GameObject* p = GameObject::Create("P", r->transform());
    GameObject* leaf = GameObject::Create("L", p->transform());
    GameObject* free = GameObject::Create("F");
    GameObject* canvas = GameObject::Create("C", nullptr, true);
    GameObject* d = GameObject::Create("D", canvas->transform(), true);
    GameObject* e = GameObject::Create("E", d->transform());
    Rig() {
        // The fractions, turns and negative scales make rounding show. With whole numbers and no
        // rotation, a different order of multiplication could give the same bits by luck.
        r->transform()->SetLocalPosition({1.5f, -2, 0.25f});
        r->transform()->SetLocalEulerAngles({0, 0, 30});
        r->transform()->SetLocalScale({2, -1.5f, 1});
        p->transform()->SetLocalPosition({0.7f, 0.2f, 0});
        p->transform()->SetLocalEulerAngles({15, 25, 40});
        p->transform()->SetLocalScale({1, 1, -1});
        leaf->transform()->SetLocalPosition({0.3f, -0.6f, 0.1f});
        free->transform()->SetLocalPosition({-4, 3, 0});
        canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
        rect(canvas)->sizeDelta = {200, 100};
        rect(d)->anchorMin = {0, 0};
        rect(d)->anchorMax = {1, 0.5f};
        e->transform()->SetLocalPosition({3, 1, 0});
        // This first check also fills the caches, so the first step of a case meets clean matrices
        // and not ones that were never computed.
        Check();
    }
    // The cast is unchecked, so it may be used only on objects created as rects, here canvas and
    // D.
    static RectTransform* rect(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }
    Transform* L() const { return leaf->transform(); }
    // Leaves first, so a parent is read clean or stale by its child as a frame would.
    void Check() const {
        // These are plain pointers that do not clear themselves when an object is destroyed. A
        // step that destroys one must store a replacement or null in the rig, as the step that
        // makes P2 does, or this loop would read a destroyed object.
        for (GameObject* o : {leaf, e, d, p, r, free, canvas})
            if (o) ExpectSameBits(o->transform()->localToWorldMatrix(), Composed(o->transform()), o->name);
    }
};

TEST_F(TransformTest, AMoveAloneGivesTheWholeProductBitForBit) {
    using Step = std::function<void(Rig&)>;
    struct Case {
        const char* what;
        std::vector<Step> steps;  // the matrices are read and compared after each
    };
    // These three steps change only the leaf's translation, by a local place, by a world place and
    // by a shift, so the rows can try each route after a change of another kind.
    const Step moveA = [](Rig& k) { k.L()->SetLocalPosition({0.9f, 0.35f, -0.2f}); };
    const Step moveB = [](Rig& k) { k.L()->SetPosition({-1.1f, 2.7f, 0.4f}); };
    const Step moveC = [](Rig& k) { k.L()->Translate({0.25f, -0.5f, 0}, true); };
    // A move may keep the rotation and scale part of the old matrix only while that part is still
    // right. The rows put turns, scales, mirrors and new parents before or between the moves,
    // where keeping the old part would give a wrong matrix.
    const std::vector<Case> cases = {
        {"a plain leaf moved", {moveA, moveB, moveC}},
        {"a leaf turned about z, then moved",
         {[](Rig& k) {
              k.L()->SetLocalEulerAngles({0, 0, 45});
          },
          moveA, moveB}},
        {"a leaf turned out of the plane between moves",
         {moveA,
          [](Rig& k) {
              k.L()->SetLocalEulerAngles({10, 20, 30});
          },
          moveB, moveC}},
        {"a leaf mirrored, then moved",
         {[](Rig& k) {
              k.L()->SetLocalScale({-1, 3, 1});
          },
          moveA, moveB}},
        {"scale and rotation read in place between moves",
         {moveA, [](Rig& k) { ContentReader::ReadObjectFields(*k.L(), Json::parse(R"({"localScale": [2, 0.5, 1]})"), "test"); }, moveB,
          [](Rig& k) { ContentReader::ReadObjectFields(*k.L(), Json::parse(R"({"localRotation": [0, 0, 0.6, 0.8]})"), "test"); }, moveC}},
        {"the parent and the leaf moved before one read",
         {[](Rig& k) {
              // Nothing is read between the two moves, so the leaf's new translation has to be
              // combined with a parent matrix that is itself stale.
              k.p->transform()->SetLocalPosition({-0.5f, 0.5f, 1});
              k.L()->SetLocalPosition({0.1f, 0.2f, 0.3f});
          },
          moveA}},
        {"the parent turned between moves",
         {moveA,
          [](Rig& k) {
              k.p->transform()->SetLocalEulerAngles({0, 0, -70});
          },
          moveB}},
        {"the turned, mirrored root moved",
         {[](Rig& k) {
              k.r->transform()->SetLocalPosition({3, 3, 0});
          },
          [](Rig& k) {
              k.r->transform()->SetPosition({-2, 1, 0.5f});
          },
          moveA}},
        {"the leaf moved under another parent and back",
         {[](Rig& k) { k.L()->SetParent(k.free->transform(), false); }, moveA, [](Rig& k) { k.L()->SetParent(k.p->transform(), true); },
          moveB}},
        {"the parent destroyed, another made in its place",
         {[](Rig& k) {
              // The leaf leaves P first because destroying P would take its children with it. The
              // new parent may be given the address of the old one, so a cache that knew its
              // parent by pointer alone could mistake P2 for P.
              k.L()->SetParent(k.r->transform(), true);
              DestroyImmediate(k.p);
              k.p = GameObject::Create("P2", k.r->transform());
              k.p->transform()->SetLocalEulerAngles({0, 0, 90});
              k.L()->SetParent(k.p->transform(), false);
          },
          moveA, moveB}},
        {"a rect moved by its fields, its child with it",
         {[](Rig& k) {
              // A rect's fields are plain members, and writing one tells the transform nothing.
              // The next read has to notice the difference by itself, for the rect and for the
              // plain child below it.
              Rig::rect(k.d)->anchoredPosition = {7, -3};
          },
          [](Rig& k) {
              Rig::rect(k.d)->anchoredPosition = {-2, 5};
          },
          [](Rig& k) {
              Rig::rect(k.canvas)->sizeDelta = {300, 120};
          },
          [](Rig& k) {
              k.e->transform()->SetLocalPosition({-1, 2, 0});
          }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig k;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            c.steps[i](k);
            // Comparing after every step also leaves the matrices clean, so the next step starts
            // from a filled cache.
            k.Check();
            // A cached inverse follows the recomputed matrix.
            Matrix4x4 inverse = k.p->transform()->worldToLocalMatrix(), fresh = k.p->transform()->localToWorldMatrix().Inverse();
            ExpectSameBits(inverse, fresh, "inverse of P");
        }
        // Destroying the three roots takes everything below them along, so the next case does not
        // share the scene with this rig.
        for (GameObject* o : {k.r, k.free, k.canvas}) DestroyImmediate(o);
    }
}

TEST_F(TransformTest, LeafKeepsFollowingAfterItsOldParentIsDestroyed) {
    Chain c;
    // The leaf keeps its world place (4, 6, 0), which is (3, 4, 0) seen from G at (1, 2, 0). Once
    // G stands at the origin, that local place is the world place expected below.
    c.leaf->transform()->SetParent(c.g->transform(), true);
    DestroyImmediate(c.p);
    c.g->transform()->SetLocalPosition({0, 0, 0});
    ExpectNear(c.leaf->transform()->position(), {3, 4, 0});
    // Destroying the parent of a cached child takes the child with it; the survivor reads fresh.
    GameObject* kid = GameObject::Create("K", c.spare->transform());
    (void)kid->transform()->localToWorldMatrix();
    Ptr<GameObject> watched(kid);
    DestroyImmediate(c.spare);
    EXPECT_FALSE(watched);
    ExpectSameWorld(c.leaf->transform());
}

TEST_F(TransformTest, RectFieldsWrittenInPlaceReachCachedRectsAndCorners) {
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    auto* rootRect = static_cast<RectTransform*>(root->transform());
    rootRect->sizeDelta = {200, 100};
    GameObject* panel = GameObject::Create("Panel", root->transform(), true);
    auto* panelRect = static_cast<RectTransform*>(panel->transform());
    panelRect->anchorMin = {0, 0};
    panelRect->anchorMax = {1, 1};
    panelRect->sizeDelta = {0, 0};
    GameObject* dot = GameObject::Create("Dot", panel->transform(), true);
    auto* dotRect = static_cast<RectTransform*>(dot->transform());
    dotRect->anchorMin = dotRect->anchorMax = {1, 1};
    dotRect->sizeDelta = {10, 10};
    GameObject* plain = GameObject::Create("Plain", dot->transform());
    plain->transform()->SetLocalPosition({1, 0, 0});
    Vector3 corners[4];
    // The panel fills the canvas, so its upper right is (100, 50). The dot is centred there and
    // reaches 5 further each way, to (105, 55), and the plain child stands 1 to the right of the
    // dot's origin.
    dotRect->GetWorldCorners(corners);
    ExpectNear(corners[2], {105, 55, 0});
    ExpectNear(plain->transform()->position(), {101, 50, 0});

    rootRect->sizeDelta = {400, 100};  // the top rectangle grows: the stretched panel and its corner dot follow
    EXPECT_FLOAT_EQ(panelRect->rect().width, 400);
    dotRect->GetWorldCorners(corners);
    ExpectNear(corners[2], {205, 55, 0});
    ExpectNear(plain->transform()->position(), {201, 50, 0});

    panelRect->anchorMax = {0.5f, 1};  // anchors
    // The panel now spans x from -200 to 0, which brings its upper right, and the dot with it, to
    // (0, 50); the plain child is 1 further right.
    ExpectNear(plain->transform()->position(), {1, 50, 0});
    dotRect->pivot = {0, 0};  // pivot: the rectangle moves, the origin stays
    dotRect->GetWorldCorners(corners);
    // The dot's origin is still (0, 50) but is now its lower left corner, so the upper right lies
    // a full 10 away on both axes. The child hangs from the origin and does not move.
    ExpectNear(corners[2], {10, 60, 0});
    ExpectNear(plain->transform()->position(), {1, 50, 0});
    rootRect->SetLocalScale({0.5f, 0.5f, 1});  // a canvas scale
    ExpectNear(plain->transform()->position(), {0.5f, 25, 0});
    dotRect->anchoredPosition = {-2, 0};
    // The offset of -2 and the child's own 1 make -1 in the canvas, which the scale of 0.5 turns
    // into -0.5.
    ExpectNear(plain->transform()->position(), {-0.5f, 25, 0});
    ExpectSameWorld(plain->transform());

    // Moved out from under the rectangles, the plain child no longer depends on them.
    plain->transform()->SetParent(nullptr, false);
    // Shrinking the canvas to nothing would shift anything still laid out below it, while the
    // plain child, now a root, stays at its local (1, 0, 0).
    rootRect->sizeDelta = {0, 0};
    ExpectNear(plain->transform()->position(), {1, 0, 0});
}

TEST_F(TransformTest, PositionOfACleanTransformComputesNoMatrix) {
    Chain c;
    std::uint64_t before = EngineAccess::WorldRecomputes<Transform>();
    // A position can be asked for without the matrix, so this path gets its own check that a clean
    // transform is read without any new computation.
    for (int i = 0; i < 3; ++i) ExpectNear(c.leaf->transform()->position(), {4, 6, 0});
    EXPECT_EQ(EngineAccess::WorldRecomputes<Transform>(), before);
}

TEST_F(TransformTest, ReadScopesSeeRectFieldsWrittenBeforeThem) {
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    auto* rootRect = static_cast<RectTransform*>(root->transform());
    GameObject* panel = GameObject::Create("Panel", root->transform(), true);
    auto* panelRect = static_cast<RectTransform*>(panel->transform());
    panelRect->anchorMin = {0, 0};
    panelRect->anchorMax = {1, 1};
    panelRect->sizeDelta = {0, 0};
    GameObject* dot = GameObject::Create("Dot", panel->transform(), true);
    auto* dotRect = static_cast<RectTransform*>(dot->transform());
    dotRect->anchorMin = dotRect->anchorMax = {1, 1};
    dotRect->sizeDelta = {10, 10};
    // Each width is written between scopes (the same one twice: a clean read in a new scope), and
    // read in an outer and a nested scope through the dot below the stretched panel.
    for (float width : {200.f, 400.f, 400.f, 150.f}) {
        SCOPED_TRACE(width);
        rootRect->sizeDelta = {width, 100};
        // The scope opens after the width is written, and that order counts: this test promises
        // only that writes made before a scope are seen inside it. No rect field is written while
        // one is open.
        Transform::ReadScope outer;
        Vector3 corners[4];
        dotRect->GetWorldCorners(corners);
        // Half the width is the panel's right edge and the dot reaches 5 beyond it, so a width of
        // 200 gives 105 and 150 gives 80.
        ExpectNear(corners[2], {width / 2 + 5, 55, 0});
        {
            Transform::ReadScope inner;
            EXPECT_FLOAT_EQ(panelRect->rect().width, width);
            ExpectNear(dot->transform()->position(), {width / 2, 50, 0});
        }
        // The nested scope has closed but the outer one is still open, so reads must stay right
        // after an inner scope ends.
        ExpectSameWorld(dot->transform());
    }
    // Outside any scope every read compares the fields again.
    dotRect->anchoredPosition = {-2, 0};
    // The last width was 150, so the corner is at x 75 and the offset of -2 brings the dot to 73.
    ExpectNear(dot->transform()->position(), {73, 50, 0});
}

// The rectangle from the fields alone, up the chain, for checking the cached ones.
Rect FreshRect(const RectTransform* rt) {
    // With no rect above it the size comes from sizeDelta alone, because the parent stays an empty
    // rectangle. For A below R this gives 200 * (1 - 0) - 10 = 190 wide and 100 - 20 = 80 high.
    Rect parent;
    if (rt->parent() && rt->parent()->isRectTransform()) parent = FreshRect(static_cast<const RectTransform*>(rt->parent()));
    Vector2 size{parent.width * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x,
                 parent.height * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y};
    return {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
}

TEST_F(TransformTest, CachedRectsBelowAResizedParentMatchTheirFields) {
    // Root R > stretched A (> pinned E, partly stretched F), pinned B (> stretched D), C stretched
    // across only; every rectangle read (cached) before each change.
    struct Tree {
        RectTransform *r, *a, *b, *c, *d, *e, *f;
        std::vector<RectTransform*> all;
        // The new rect gets its anchors and size before any read and is listed in all, which is
        // where the test finds the rectangles to read and compare. One left out of the list would
        // go unchecked.
        RectTransform* Add(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
            auto* rt = static_cast<RectTransform*>(GameObject::Create(name, parent, true)->transform());
            rt->anchorMin = anchorMin, rt->anchorMax = anchorMax, rt->sizeDelta = size;
            all.push_back(rt);
            return rt;
        }
        Tree() {
            // Equal anchors pin a rect: its size is its sizeDelta whatever the parent does.
            // Different anchors add a share of the parent, so F takes half of A's 190, which is
            // 95.
            r = Add("R", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
            a = Add("A", r, {0, 0}, {1, 1}, {-10, -20});
            b = Add("B", r, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 40});
            c = Add("C", r, {0, 0.5f}, {1, 0.5f}, {4, 12});
            d = Add("D", b, {0, 0}, {1, 1}, {-2, -2});
            e = Add("E", a, {1, 1}, {1, 1}, {8, 8});
            f = Add("F", a, {0.25f, 0}, {0.75f, 1}, {0, 0});
        }
    };
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"root grows",
         [](Tree& t) {
             t.r->sizeDelta = {300, 150};
         }},
        {"root sized through its anchors' method", [](Tree& t) { t.r->SetSizeWithCurrentAnchors(1, 77); }},
        {"pinned child turns stretching, then the root grows",
         [](Tree& t) {
             // B is cached as a rect that does not depend on its parent's size. After turning it
             // must follow the root, to 260 + 30 = 290 wide and 90 + 40 = 130 high.
             t.b->anchorMin = {0, 0}, t.b->anchorMax = {1, 1};
             t.r->sizeDelta = {260, 90};
         }},
        {"stretching child turns pinned, then the root grows",
         [](Tree& t) {
             // Pinned, A keeps only its sizeDelta of -10 by -20. The negative size is what its
             // fields give, and the cached rectangle must agree with it.
             t.a->anchorMin = t.a->anchorMax = {0.5f, 0.5f};
             t.r->sizeDelta = {260, 90};
         }},
        {"root grows, a pinned child read, then turned stretching",
         [](Tree& t) {
             t.r->sizeDelta = {120, 60};
             EXPECT_EQ(t.b->rect().width, 30);
             // B was just read as pinned with the new root size in place. Its anchors now span
             // half of the root, so the width becomes 120 * 0.5 + 30 = 90.
             t.b->anchorMax = {1, 1};
         }},
        {"root resized twice with reads between",
         [](Tree& t) {
             t.r->sizeDelta = {120, 60};
             // Reading everything here makes the caches clean again, so the second resize has to
             // reach them by itself instead of riding on the first.
             for (RectTransform* rt : t.all) rt->rect();
             t.r->sizeDelta = {500, 70};
         }},
        {"pinned child moved under the stretched one, then the root grows",
         [](Tree& t) {
             // B stays pinned at 30 by 40 under its new parent, and D inside it at 28 by 38, while
             // A follows the root to 80 by 280.
             t.b->SetParent(t.a, false);
             t.r->sizeDelta = {90, 300};
         }},
        {"stretched child's own size changed, then the root grows",
         [](Tree& t) {
             t.a->sizeDelta = {0, 0};
             t.r->sizeDelta = {80, 80};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        for (RectTransform* rt : t.all) rt->rect();
        c.change(t);
        for (RectTransform* rt : t.all) {
            // Both sides come from the same fields, and the comparison is exact, so even a
            // slightly outdated cached value fails.
            const Rect cached = rt->rect(), fresh = FreshRect(rt);
            EXPECT_EQ(cached.x, fresh.x) << rt->gameObject()->name;
            EXPECT_EQ(cached.y, fresh.y) << rt->gameObject()->name;
            EXPECT_EQ(cached.width, fresh.width) << rt->gameObject()->name;
            EXPECT_EQ(cached.height, fresh.height) << rt->gameObject()->name;
        }
        DestroyImmediate(t.r->gameObject());
    }
}

}  // namespace

// The game object's copy of the clean stamp against the transform's own state. It is the world
// stamp exactly while the one-lookup read holds and 0 otherwise; a clean stamp's matrix is what a
// fresh composition gives, and reading it computes nothing.
void ExpectCoreStampExact(const Transform* t) {
    const std::string who = t->gameObject()->name;
    // These states are taken before any matrix is read, because reading a stale transform would
    // clean it and hide what the change had left behind.
    const bool clean = EngineAccess::UnderRectState(t) == 0 && !EngineAccess::WorldDirtyFlag(t);
    const std::uint64_t core = t->CleanWorldStamp();
    EXPECT_EQ(core, clean ? EngineAccess::WorldCacheStamp(t) : 0u) << who;
    if (clean) {
        // Zero stands for "no clean stamp", so a real stamp must never have that value; a reader
        // could not tell the two apart.
        EXPECT_NE(core, 0u) << who;
    }
    if (core == 0) return;
    // The count is taken before the read. Composed uses local values only and adds nothing to it,
    // so any increase would come from reading a matrix that the stamp had called clean.
    const std::uint64_t before = EngineAccess::WorldRecomputes<Transform>();
    ExpectSameBits(t->localToWorldMatrix(), Composed(t), who);
    EXPECT_EQ(t->worldStamp(), core) << who;
    EXPECT_EQ(EngineAccess::WorldRecomputes<Transform>(), before) << who;
}

// Grandparent G > parent P > leaf L, a spare root S > K, a canvas C > rect D > plain E, and the
// roots of copies and templates the steps make. Objects a step destroys drop out.
struct StampWorld {
    // These pointers turn false when their object is destroyed, which lets steps destroy parts of
    // the tree while Roots skips them. The order of the members matters, since each parent must
    // exist before its children.
    Ptr<GameObject> g = GameObject::Create("G");
    Ptr<GameObject> p = GameObject::Create("P", g->transform());
    Ptr<GameObject> leaf = GameObject::Create("L", p->transform());
    Ptr<GameObject> spare = GameObject::Create("S");
    Ptr<GameObject> k = GameObject::Create("K", spare->transform());
    Ptr<GameObject> canvas = GameObject::Create("C", nullptr, true);
    Ptr<GameObject> d = GameObject::Create("D", canvas->transform(), true);
    Ptr<GameObject> e = GameObject::Create("E", d->transform());
    std::vector<Ptr<GameObject>> extra;
    StampWorld() {
        g->transform()->SetPosition({1, 2, 0});
        g->transform()->SetLocalEulerAngles({0, 0, 20});
        p->transform()->SetLocalPosition({3, 0, 0});
        leaf->transform()->SetLocalPosition({0, 4, 0});
        spare->transform()->SetPosition({-7, 5, 0});
        k->transform()->SetLocalScale({2, 2, 1});
        rect(canvas)->sizeDelta = {200, 100};
        rect(d)->anchorMin = {0, 0};
        rect(d)->anchorMax = {1, 0.5f};
        e->transform()->SetLocalPosition({3, 1, 0});
        ForEach([](Transform* t) { (void)t->localToWorldMatrix(); });
    }
    static RectTransform* rect(const Ptr<GameObject>& o) { return static_cast<RectTransform*>(o->transform()); }
    // An object counts as a root when it is alive and has no parent at this moment, so the list is
    // made anew on each call. D is not looked for because no step takes it from the canvas; a step
    // that did would leave it unchecked here.
    std::vector<GameObject*> Roots() const {
        std::vector<GameObject*> out;
        for (const Ptr<GameObject>* o : {&g, &spare, &canvas})
            if (*o && !(*o)->transform()->parent()) out.push_back(o->get());
        for (const Ptr<GameObject>& o : extra)
            if (o && !o->transform()->parent()) out.push_back(o.get());
        // Roots that were moved under others are reached through their new parents.
        for (const Ptr<GameObject>* o : {&p, &leaf, &k, &e})
            if (*o && !(*o)->transform()->parent()) out.push_back(o->get());
        return out;
    }
    template <class F>
    void ForEach(F&& fn) const {
        // The walk uses its own stack and hands a parent to fn before its children, so a pass that
        // reads matrices cleans the tree from the top down. The children are fetched after fn has
        // run on their parent.
        std::vector<Transform*> stack;
        for (GameObject* r : Roots()) stack.push_back(r->transform());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            fn(t);
            for (Transform* c : t->Children()) stack.push_back(c);
        }
    }
    void Check() const {
        ForEach([](Transform* t) { ExpectCoreStampExact(t); });
    }
};

TEST_F(TransformTest, TheCoresCleanStampFollowsEveryChangeOfTheWorldCache) {
    using Step = std::function<void(StampWorld&)>;
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Steps of one case build on each other, and indexes into extra count the objects made by
    // earlier steps of that case. Inserting a step that adds an object shifts those indexes.
    const std::vector<Case> cases = {
        {"the leaf moved, turned and scaled by local and world setters",
         {[](StampWorld& w) {
              w.leaf->transform()->SetLocalPosition({1, 1, 0});
          },
          [](StampWorld& w) {
              w.leaf->transform()->SetLocalEulerAngles({0, 0, 45});
          },
          [](StampWorld& w) {
              w.leaf->transform()->SetLocalScale({2, 0.5f, 1});
          },
          [](StampWorld& w) {
              w.leaf->transform()->SetPosition({-3, 2, 0});
          },
          [](StampWorld& w) {
              w.leaf->transform()->SetRotation(Quaternion::Euler({0, 0, 10}));
          },
          [](StampWorld& w) {
              w.leaf->transform()->Translate({0.5f, 0, 0});
          },
          [](StampWorld& w) {
              w.leaf->transform()->Rotate({0, 0, 30}, true);
          }}},
        {"the parent and the grandparent moved",
         {[](StampWorld& w) {
              w.p->transform()->SetPosition({4, 4, 0});
          },
          [](StampWorld& w) {
              w.g->transform()->SetLocalPosition({-1, 0, 0});
          },
          [](StampWorld& w) {
              w.g->transform()->SetLocalScale({3, 3, 1});
          },
          [](StampWorld& w) {
              w.g->transform()->Rotate({0, 0, -15});
          },
          [](StampWorld& w) {
              // The content reader fills in the field without a setter call in the test, and the
              // parent and its leaf must still be known as stale afterwards.
              ContentReader::ReadObjectFields(*w.p->transform(), Json::parse(R"({"localPosition": [0, 9, 0]})"), "test");
          }}},
        {"SetParent keeping the world place and keeping the local one",
         {[](StampWorld& w) { w.leaf->transform()->SetParent(w.spare->transform(), true); },
          [](StampWorld& w) { w.leaf->transform()->SetParent(w.p->transform(), false); },
          [](StampWorld& w) { w.p->transform()->SetParent(nullptr, true); },
          [](StampWorld& w) {
              w.g->transform()->SetLocalPosition({8, 8, 0});
          },
          [](StampWorld& w) { w.spare->transform()->DetachChildren(); },
          [](StampWorld& w) { w.p->transform()->SetParent(w.k->transform(), false); }}},
        {"a rect transform added under the plain chain, a plain one under it",
         {[](StampWorld& w) { w.extra.emplace_back(GameObject::Create("R", w.leaf->transform(), true)); },
          [](StampWorld& w) { w.extra.emplace_back(GameObject::Create("RP", w.extra[0]->transform())); },
          [](StampWorld& w) {
              StampWorld::rect(w.extra[0])->anchoredPosition = {5, -5};
          },
          [](StampWorld& w) {
              // The change has to travel from G through the plain chain to the rect R under the
              // leaf, and on to the plain RP below that.
              w.g->transform()->SetLocalPosition({0, 0, 0});
          },
          [](StampWorld& w) { w.extra[1]->transform()->SetParent(w.spare->transform(), true); },
          [](StampWorld& w) {
              w.extra[1]->transform()->SetLocalPosition({2, 2, 0});
          }}},
        {"rect chains: fields in place, a plain chain moved under a rect and out again",
         {[](StampWorld& w) {
              StampWorld::rect(w.canvas)->sizeDelta = {300, 120};
          },
          [](StampWorld& w) {
              StampWorld::rect(w.d)->anchoredPosition = {-2, 5};
          },
          [](StampWorld& w) { w.p->transform()->SetParent(w.d->transform(), true); },
          [](StampWorld& w) {
              // P and its leaf hang under the rect D here, so the world place of two plain
              // transforms now depends on rect fields and on the canvas scale.
              w.canvas->transform()->SetLocalScale({0.5f, 0.5f, 1});
          },
          [](StampWorld& w) { w.p->transform()->SetParent(w.spare->transform(), false); },
          [](StampWorld& w) { w.e->transform()->SetParent(nullptr, true); },
          [](StampWorld& w) {
              w.e->transform()->SetLocalPosition({1, 0, 0});
          }}},
        {"a destroyed parent and a destroyed root with a cached child",
         {[](StampWorld& w) { w.leaf->transform()->SetParent(w.g->transform(), true); }, [](StampWorld& w) { DestroyImmediate(w.p.get()); },
          [](StampWorld& w) {
              // The leaf was moved to G before P was destroyed, so it is alive and has to follow
              // this move.
              w.g->transform()->SetLocalPosition({2, 0, 0});
          },
          [](StampWorld& w) {
              DestroyImmediate(w.spare.get());
              // K was a child of the destroyed root and its matrix had been read; it goes with its
              // parent, and Roots no longer finds it.
              EXPECT_FALSE(w.k);
          },
          [](StampWorld& w) {
              w.leaf->transform()->SetLocalPosition({0, 1, 0});
          }}},
        {"an Instantiate'd copy and its original moved",
         {[](StampWorld& w) { w.extra.emplace_back(Instantiate(w.g.get())); },
          [](StampWorld& w) {
              w.g->transform()->SetLocalPosition({5, 5, 0});
          },
          [](StampWorld& w) {
              // Child 0 of the copy is the copied P. Moving it must change the copy's stamps and
              // matrices without disturbing those of the original.
              w.extra[0]->transform()->GetChild(0)->SetLocalPosition({1, 1, 0});
          },
          [](StampWorld& w) {
              w.extra.emplace_back(Instantiate(w.p.get(), Vector3{1, 2, 0}, Quaternion::Euler({0, 0, 90}), w.k->transform()));
          },
          [](StampWorld& w) {
              w.spare->transform()->SetLocalPosition({0, -1, 0});
          },
          [](StampWorld& w) { w.extra.emplace_back(Instantiate(w.canvas.get())); }}},
        {"a template, a copy of it, both moved",
         {[](StampWorld& w) {
              w.extra.emplace_back(ContentReader::BuildTemplate(Json::parse(R"({"name": "T", "transform": {"localPosition": [1, 2, 0]},
                                  "children": [{"name": "TC", "transform": {"localPosition": [0, 1, 0]}}]})"),
                                                                "test"));
          },
          [](StampWorld& w) { w.extra.emplace_back(Instantiate(w.extra[0].get())); },
          [](StampWorld& w) {
              // The template moves after its copy was made. Both are in extra, so both are
              // checked, each against its own local fields.
              w.extra[0]->transform()->SetLocalPosition({3, 3, 0});
          },
          [](StampWorld& w) { w.extra[1]->transform()->GetChild(0)->SetParent(w.leaf->transform(), true); },
          [](StampWorld& w) {
              w.leaf->transform()->SetLocalEulerAngles({0, 0, 60});
          }}},
    };
    // Between steps: nothing read, the childless transforms read (which cleans the chains above
    // them), or every transform read.
    enum class Reads { None, Leaves, All };
    for (const Case& c : cases) {
        // The same steps meet different caches in each mode. Without reads, changes pile up on
        // transforms that are already stale; with leaves or all read, each step starts from
        // cleaner chains and has to mark them stale anew.
        for (Reads reads : {Reads::None, Reads::Leaves, Reads::All}) {
            SCOPED_TRACE(std::string(c.what) + (reads == Reads::None     ? ", no reads"
                                                : reads == Reads::Leaves ? ", leaves read"
                                                                         : ", all read"));
            StampWorld w;
            w.Check();
            for (size_t i = 0; i < c.steps.size(); ++i) {
                SCOPED_TRACE("step " + std::to_string(i));
                c.steps[i](w);
                w.Check();
                // Check reads a matrix only where the stamp calls it clean, so in this mode
                // whatever is stale stays stale into the next step.
                if (reads == Reads::None) continue;
                w.ForEach([reads](Transform* t) {
                    if (reads == Reads::All || t->childCount() == 0) (void)t->localToWorldMatrix();
                });
                w.Check();
            }
            // Whatever the mode left behind, one full read must bring every transform to a state
            // where stamp and matrix agree.
            w.ForEach([](Transform* t) { (void)t->localToWorldMatrix(); });
            w.Check();
            // The list is complete before the first object is destroyed, and no entry lies below
            // another, so destroying one does not invalidate the rest.
            for (GameObject* r : w.Roots()) DestroyImmediate(r);
        }
    }
}
