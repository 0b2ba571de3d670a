/*
 * Checks two kinds of object pool against a running test engine: CachePool, with CachePools
 * keeping one pool per template, and SceneObjectPool, which sorts its objects by string key. An
 * item is made from a template, handed out under a parent, turned off when it is given back and
 * then preferred to a new one. The tests follow that path, then disturb it by destroying items,
 * templates or whole pools from outside. Engine destruction takes effect on a Step, so tests step
 * before checking that an object is gone, and watch it through a Ptr, which turns false, instead
 * of a raw pointer.
 */
#include "framework/core/pools/CachePool.h"

#include <functional>
#include <string>
#include <vector>

#include "framework/core/pools/SceneObjectPool.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// Counts its turn hooks.
class PooledPart : public kesh::PoolObject {
    KESH_OBJECT(PooledPart, kesh::PoolObject)
public:
    // Reaches 1 as soon as the component is made, because a new part starts turned on; tests count
    // from there.
    int turnedOn = 0;
    int turnedOff = 0;

protected:
    void OnTurnOnHandle() override { ++turnedOn; }
    void OnTurnOffHandle() override { ++turnedOff; }
};

}  // namespace fixture

KESH_TYPE(fixture::PooledPart) {}

namespace {

using namespace kesh;
using fixture::PooledPart;

class CachePoolTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The names matter: clones are called "Part(Clone)" and sit under "A", and a later test
        // looks them up by the path "A/Part(Clone)".
        templateObject = GameObject::Create("Part");
        // A pool of PooledPart hands out this component of each clone, so the template has to
        // carry it.
        templateObject->AddComponent<PooledPart>();
        parentA = GameObject::Create("A")->transform();
        parentB = GameObject::Create("B")->transform();
    }
    GameObject* templateObject = nullptr;
    Transform* parentA = nullptr;
    Transform* parentB = nullptr;
};

TEST_F(CachePoolTest, GetOneReusesTheRecycledItemUnderTheNewParent) {
    CachePools pools;
    auto* first = pools.GetOne<PooledPart>(templateObject, parentA);
    auto* second = pools.GetOne<PooledPart>(templateObject, parentA);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // The pool is found by template alone: a null parent still reaches the pool that was filled
    // under parentA.
    EXPECT_EQ(pools.GetCachePool(templateObject, nullptr).TotalCount(), 2u);

    // The item finds its own way back to its pool; the caller names neither the pool nor the
    // template.
    first->Recycle();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(first->IsTurnOn());
    // A different parent does not lead to a different pool. The free item is taken and moved under
    // parentB, so the total stays at 2.
    auto* again = pools.GetOne<PooledPart>(templateObject, parentB);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->IsTurnOn());
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->transform()->parent(), parentB);
    EXPECT_EQ(again->turnedOn, 2);  // on when made, on again when handed out
    EXPECT_EQ(again->turnedOff, 1);
    EXPECT_EQ(pools.GetCachePool(templateObject, nullptr).TotalCount(), 2u);
}

TEST_F(CachePoolTest, IndexedGetCreatesOneItemPastTheEnd) {
    auto pool = CachePool<PooledPart>::Create(templateObject, parentA);
    pool->GetOrCreateOne(false);
    pool->GetOrCreateOne(false);
    struct Case {
        size_t index;
        size_t countAfter;
    };
    // Starting from two items, index 2 is just past the end and adds one, giving 3. Index 8 is far
    // past the end but still adds only one, giving 4, with no filling of the gap. Index 1 exists,
    // so the count stays 4.
    for (Case c : {Case{2, 3}, Case{3 + 5, 4}, Case{1, 4}}) {
        PooledPart* item = pool->GetOrCreateOne(c.index, true);
        EXPECT_EQ(pool->TotalCount(), c.countAfter) << c.index;
        EXPECT_EQ(item->transform()->parent(), parentA);
    }
    // Indexes refer to positions in CacheItems, whether or not the item there is free.
    EXPECT_EQ(pool->GetOrCreateOne(0, false), pool->CacheItems()[0]);
}

TEST_F(CachePoolTest, RecycleFromTurnsOffTheTailOnly) {
    auto pool = CachePool<PooledPart>::Create(templateObject, parentA);
    std::vector<PooledPart*> items;
    // Nothing has been freed yet, so five calls make five different items.
    for (int i = 0; i < 5; ++i) items.push_back(pool->GetOrCreateOne(true));
    pool->RecycleFrom(2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(items[i]->IsTurnOn(), i < 2) << i;
    // Items are freed in list order, from index 2 up to the end, which fixes the order in which
    // they are handed out again.
    EXPECT_EQ(pool->FreeItems(), (std::vector<PooledPart*>{items[2], items[3], items[4]}));
    pool->Recycle(items[0]);
    pool->Recycle(items[0]);  // freed once only
    pool->Recycle(nullptr);
    // Three items came from RecycleFrom and one from the first Recycle. The repeated call and the
    // null add nothing; a second entry would let one item go to two users.
    EXPECT_EQ(pool->FreeItems().size(), 4u);
    EXPECT_EQ(pool->GetOrCreateOne(false), items[2]);  // the oldest freed first
}

TEST_F(CachePoolTest, TurnHooksRunOnChangeAndOnEveryTurnOff) {
    auto* part = GameObject::Create("Solo")->AddComponent<PooledPart>();
    EXPECT_TRUE(part->IsTurnOn());
    EXPECT_EQ(part->turnedOn, 1);
    // The part is on already, so TurnOn skips its hook and the count stays 1. TurnOff has no such
    // check: two calls in a row run its hook twice.
    part->TurnOn();
    EXPECT_EQ(part->turnedOn, 1);
    part->TurnOff();
    part->TurnOff();
    EXPECT_EQ(part->turnedOff, 2);
    EXPECT_FALSE(part->gameObject()->activeSelf());
}

TEST_F(CachePoolTest, RecyclingAnUnpooledObjectLogsAndDestroysIt) {
    CachePools pools;
    // Makes a pool for the same component type first, so the stray is refused because no pool made
    // it, not because there are no pools at all.
    pools.GetOne<PooledPart>(templateObject, parentA);
    auto* stray = GameObject::Create("Stray")->AddComponent<PooledPart>();
    pools.RecycleOne(stray);
    EXPECT_EQ(log.Count("没有对应容器，对象Stray (fixture.PooledPart)无法被回收"), 1) << log.Joined();
    Step();
    EXPECT_EQ(GameObject::Find("Stray"), nullptr);
}

TEST_F(CachePoolTest, UnloadUnusedDropsPoolsButItemsInUseKeepWorking) {
    CachePools pools;
    auto* inUse = pools.GetOne<PooledPart>(templateObject, parentA);
    auto* freed = pools.GetOne<PooledPart>(templateObject, parentA);
    // Watches the free item across its destruction, when the raw pointer may no longer be used.
    Ptr<PooledPart> freedRef(freed);
    freed->Recycle();
    // Drops the pool even though one of its items is still out. Only the free item is destroyed;
    // the one in use stays active.
    pools.UnloadUnused();
    Step();
    EXPECT_FALSE(freedRef);  // free items are destroyed
    EXPECT_EQ(pools.PoolCount(), 0u);
    EXPECT_TRUE(inUse->gameObject()->activeSelf());

    // The template has no pool now, so a new one is built. It knows nothing of inUse, hence a
    // different item and a count of 1.
    auto* fresh = pools.GetOne<PooledPart>(templateObject, parentA);
    EXPECT_NE(fresh, inUse);
    EXPECT_EQ(pools.GetCachePool(templateObject, nullptr).TotalCount(), 1u);

    log.Clear();
    inUse->Recycle();  // goes back to its old pool, silently
    EXPECT_FALSE(inUse->gameObject()->activeSelf());
    EXPECT_EQ(log.Count("没有对应容器"), 0);
}

TEST_F(CachePoolTest, DestroyedItemsLeaveTheirPool) {
    auto pool = CachePool<PooledPart>::Create(templateObject, parentA);
    PooledPart* kept = pool->GetOrCreateOne(true);
    PooledPart* gone = pool->GetOrCreateOne(true);
    // Puts the item in both the full list and the free list, so its destruction has to clear two
    // entries.
    pool->Recycle(gone);
    gone->DestroySelf();
    Step();
    EXPECT_EQ(pool->CacheItems(), (std::vector<PooledPart*>{kept}));
    EXPECT_TRUE(pool->FreeItems().empty());

    // Freeing the item and taking it out again empties the free list, so Release has nothing to
    // destroy and the count stays 1.
    pool->Recycle(kept);
    pool->GetOrCreateOne(true);
    pool->Release();  // nothing free: nothing destroyed
    Step();
    EXPECT_EQ(pool->TotalCount(), 1u);
    pool->DestroyAll();
    // The list is empty at once, while the object itself can be found until the next Step.
    EXPECT_EQ(pool->TotalCount(), 0u);
    Step();
    EXPECT_EQ(GameObject::Find("A/Part(Clone)"), nullptr);
}

TEST_F(CachePoolTest, ItemsDestroyedBeforeTheyWokeAreDroppedSafely) {
    templateObject->SetActive(false);  // instances stay asleep: no destroy notice reaches the pool
    auto pool = CachePool<PooledPart>::Create(templateObject, parentA);
    PooledPart* asleep = pool->GetOrCreateOne(false);
    PooledPart* freed = pool->GetOrCreateOne(false);
    pool->Recycle(freed);
    // Destroys the objects behind the pool's back, one in use and one free, so that both lists
    // hold a dead entry.
    Destroy(asleep->gameObject());
    Destroy(freed->gameObject());
    Step();
    PooledPart* fresh = pool->GetOrCreateOne(false);  // neither dead item is handed out or touched
    // The freed item was first in line for reuse, yet a new one is made. Both dead entries are
    // dropped during that call, which leaves just the fresh item.
    EXPECT_EQ(pool->TotalCount(), 1u);
    EXPECT_EQ(pool->CacheItems().front(), fresh);
    pool->RecycleFrom(0);
    pool->DestroyAll();
    Step();
}

TEST_F(CachePoolTest, PlainEntitiesWrapTheirSceneObject) {
    GameObject* plain = GameObject::Create("Plain");
    auto pool = CachePool<PoolEntity>::Create(plain, parentA);
    // An entity is no component but a wrapper around a plain object, so this pool hands out shared
    // pointers where the component pool hands out raw ones.
    std::shared_ptr<PoolEntity> entity = pool->GetOrCreateOne(true);
    ASSERT_NE(entity->sceneObject(), nullptr);
    EXPECT_EQ(entity->sceneObject()->transform()->parent(), parentA);
    EXPECT_EQ(entity->GetComponent<Transform>(), entity->sceneObject()->transform());
    entity->Recycle();
    EXPECT_FALSE(entity->sceneObject()->activeSelf());
    // The same wrapper comes back, not a new one around the same object, so pointers held by
    // callers stay valid.
    EXPECT_EQ(pool->GetOrCreateOne(true), entity);
    EXPECT_TRUE(entity->sceneObject()->activeSelf());

    Ptr<GameObject> object(entity->sceneObject());
    entity->DestroySelf();  // leaves the pool at once
    // Unlike the object, which lasts until the Step, the entry goes during the DestroySelf call.
    EXPECT_EQ(pool->TotalCount(), 0u);
    Step();
    EXPECT_FALSE(object);
    pool->GetOrCreateOne(false);  // frees the destroyed entity's wrapper
    EXPECT_EQ(pool->TotalCount(), 1u);
}

TEST_F(CachePoolTest, InterfacePoolUsesThePooledComponentOrWrapsThePlainObject) {
    CachePools pools;
    auto* part = pools.GetOne<PooledPart>(templateObject, parentA);
    EXPECT_NE(part, nullptr);
    GameObject* plain = GameObject::Create("Plain");
    std::shared_ptr<PoolEntity> entity = pools.GetOne<PoolEntity>(plain, parentA);
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->sceneObject()->activeSelf());
    pools.RecycleOne(entity.get());
    EXPECT_FALSE(entity->sceneObject()->activeSelf());
    // Removes the pool of this template only; the PooledPart pool made above is the one still
    // counted.
    pools.DestroyPool(plain);
    EXPECT_EQ(pools.PoolCount(), 1u);
}

TEST_F(CachePoolTest, QueriesNeverSeeItemsDestroyedFromOutside) {
    GameObject* plain = GameObject::Create("Plain");
    auto parts = CachePool<PooledPart>::Create(templateObject, parentA);
    auto entities = CachePool<PoolEntity>::Create(plain, parentA);
    PooledPart* keptPart = parts->GetOrCreateOne(true);
    PooledPart* gonePart = parts->GetOrCreateOne(true);
    auto keptEntity = entities->GetOrCreateOne(true);
    auto goneEntity = entities->GetOrCreateOne(true);
    Step();
    Destroy(gonePart->gameObject());  // as a scene change would
    Destroy(goneEntity->sceneObject());
    Step();

    std::vector<GameObject*> seen;
    // Returning false makes each search run to the end of its list, so seen records every item the
    // pool shows to a query.
    auto note = [&](IPoolObject* item) {
        seen.push_back(item->ItemObject());  // a dead item here reads freed memory
        return false;
    };
    EXPECT_EQ(parts->FindIndex(note), -1);
    EXPECT_EQ(parts->FindItem(note), nullptr);
    EXPECT_TRUE(parts->FindItemAll(note).empty());
    EXPECT_EQ(entities->FindItem(note), nullptr);
    // Three searches over the parts each meet keptPart once and one search over the entities meets
    // keptEntity, which makes four entries.
    EXPECT_EQ(seen, (std::vector<GameObject*>{keptPart->gameObject(), keptPart->gameObject(), keptPart->gameObject(),
                                              keptEntity->sceneObject()}));
    EXPECT_EQ(parts->TotalCount(), 1u);
    EXPECT_EQ(entities->TotalCount(), 1u);
}

TEST_F(CachePoolTest, HeldEntityStaysSafeAfterItsPoolIsGone) {
    GameObject* plain = GameObject::Create("Plain");
    GameObject* other = GameObject::Create("Other");
    struct Case {
        const char* what;
        void (*drop)(CachePools&, const GameObject*);
    };
    for (Case c : {Case{"DestroyPool", [](CachePools&p, const GameObject*t) { p.DestroyPool(t); }},
                   Case{"DestroyAll", [](CachePools&p, const GameObject*) { p.DestroyAll(); }}}) {
        std::shared_ptr<PoolEntity> held;
        {
            CachePools pools;
            held = pools.GetOne<PoolEntity>(plain, parentA);
            // With a second template in use, DestroyPool leaves one pool for the destructor of
            // pools to clear, while DestroyAll leaves none.
            pools.GetOne<PoolEntity>(other, parentA);
            ASSERT_TRUE(held->IsTurnOn()) << c.what;
            c.drop(pools, plain);
        }
        EXPECT_FALSE(held->IsTurnOn()) << c.what;
        EXPECT_TRUE(held->IsDestroyed()) << c.what;
        // The wrapper outlives both its pool and the CachePools object because held shares
        // ownership of it.
        held->Recycle();  // no pool holds it any more: logged, nothing else
        Step();
        EXPECT_EQ(held->sceneObject(), nullptr) << c.what;
    }
}

TEST_F(CachePoolTest, APoolWhoseTemplateDiedLogsAndHandsOutNothing) {
    GameObject* plain = GameObject::Create("Plain");
    CachePools pools;
    auto parts = CachePool<PooledPart>::Create(templateObject, parentA);
    auto entities = CachePool<PoolEntity>::Create(plain, parentA);
    PooledPart* kept = parts->GetOrCreateOne(true);
    auto* keptShared = pools.GetOne<PooledPart>(templateObject, parentA);
    // Both templates go while the pools and two items in use stay. No pool has a free item, so
    // each request below would need a new clone.
    Destroy(templateObject);
    Destroy(plain);
    Step();
    log.Clear();

    struct Case {
        const char* what;
        std::function<bool()> handsOutNothing;
    };
    const Case cases[] = {
        {"component pool", [&] { return parts->GetOrCreateOne(true) == nullptr; }},
        {"component pool past the end", [&] { return parts->GetOrCreateOne(5, true) == nullptr; }},
        {"plain pool", [&] { return entities->GetOrCreateOne(true) == nullptr; }},
        {"interface pools", [&] { return pools.GetOne<PooledPart>(templateObject, parentB) == nullptr; }},
    };
    for (const Case& c : cases) {
        // Clears the log for each case, so the count of 1 means one message per request.
        log.Clear();
        EXPECT_TRUE(c.handsOutNothing()) << c.what;
        EXPECT_EQ(log.Count(LogType::Error, "CachePool: 模板已销毁"), 1) << c.what << log.Joined();
    }
    // A failed request leaves no empty entry behind: the component pool still counts its one kept
    // item and the plain pool none.
    EXPECT_EQ(parts->TotalCount(), 1u);
    EXPECT_EQ(entities->TotalCount(), 0u);
    // Items made before the template went keep working and come back.
    parts->Recycle(kept);
    EXPECT_EQ(parts->GetOrCreateOne(true), kept);
    pools.RecycleOne(keptShared);
    // Reuse needs no template, so the free item is handed out even though its template is dead.
    EXPECT_EQ(pools.GetOne<PooledPart>(templateObject, parentB), keptShared);
}

class SceneObjectPoolTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        templateObject = GameObject::Create("Spark");
        pool = SceneObjectPool::instance();
    }
    GameObject* templateObject = nullptr;
    SceneObjectPool* pool = nullptr;
};

TEST_F(SceneObjectPoolTest, ReusesTheFirstInactiveObjectOfTheKey) {
    // Finds nothing for a key not seen before, but leaves an empty list under that key, as the
    // next check shows.
    EXPECT_EQ(pool->FindUsable("spark"), nullptr);
    EXPECT_TRUE(pool->Cache().contains("spark"));
    GameObject* first = pool->CreateObject("spark", templateObject);
    GameObject* second = pool->CreateObject("spark", templateObject);
    EXPECT_NE(first, second);
    EXPECT_FALSE(pool->IsNotUse("spark"));
    // Being inactive is all that marks an object as free here; no call to the pool is needed.
    first->SetActive(false);
    EXPECT_EQ(pool->CreateObject("spark", templateObject), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(pool->Cache().at("spark").size(), 2u);
}

TEST_F(SceneObjectPoolTest, PlacedObjectGoesUnderTheProvidedNodeKeepingItsWorldPlacement) {
    Transform* holder = GameObject::Create("Holder")->transform();
    holder->SetPosition({10, 0, 0});
    GameObject* object = pool->CreateObject("spark", templateObject, {3, 4, 0}, Quaternion::Euler({0, 0, 90}), [holder] { return holder; });
    EXPECT_EQ(object->transform()->parent(), holder);
    // The position given is in world space. With the holder at x = 10, a world x of 3 becomes a
    // local x of 3 - 10 = -7.
    EXPECT_NEAR(object->transform()->position().x, 3, 1e-4);
    EXPECT_NEAR(object->transform()->localPosition().x, -7, 1e-4);
    EXPECT_NEAR(object->transform()->eulerAngles().z, 90, 1e-3);
}

TEST_F(SceneObjectPoolTest, DestroyedObjectsCountAsNotInUseAndArePruned) {
    GameObject* a = pool->CreateObject("spark", templateObject);
    GameObject* b = pool->CreateObject("spark", templateObject);
    // Leaves one key with a merely inactive object, so IsAllNotUse has to accept inactive and
    // destroyed objects alike.
    pool->CreateObject("other", templateObject)->SetActive(false);
    Destroy(a);
    Destroy(b);
    Step();
    EXPECT_TRUE(pool->IsNotUse("spark"));
    EXPECT_TRUE(pool->IsNotUse("never"));
    EXPECT_TRUE(pool->IsAllNotUse());
    // The search removes the dead entries on its way but keeps the key, now with an empty list.
    EXPECT_EQ(pool->FindUsable("spark"), nullptr);
    EXPECT_TRUE(pool->Cache().at("spark").empty());
}

TEST_F(SceneObjectPoolTest, CollectParksActiveObjectsUnderThePoolNow) {
    GameObject* a = pool->CreateObject("spark", templateObject);
    GameObject* b = pool->CreateObject("spark", templateObject);
    pool->CollectObject("spark");
    for (GameObject* o : {a, b}) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform()->parent(), pool->transform());
    }
    GameObject* c = pool->CreateObject("spark", templateObject);
    // Both objects are free, and the one made first is found first.
    EXPECT_EQ(c, a);
    pool->CollectObject(c);
    EXPECT_FALSE(c->activeSelf());
    GameObject* stranger = GameObject::Create("Stranger");
    pool->CollectObject(stranger);  // in no list: untouched
    EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(SceneObjectPoolTest, DelayedCollectWaitsGameTime) {
    GameObject* a = pool->CreateObject("spark", templateObject);
    pool->CollectObject("spark", 0.5f);
    StepSeconds(0.4f);
    EXPECT_TRUE(a->activeSelf());
    // Brings the total to 0.6 seconds, past the delay of 0.5; at 0.4 the object was still active.
    StepSeconds(0.2f);
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(SceneObjectPoolTest, ClearDestroysTheKeysObjects) {
    Ptr<GameObject> a(pool->CreateObject("spark", templateObject));
    Ptr<GameObject> b(pool->CreateObject("other", templateObject));
    pool->Clear("spark");
    EXPECT_FALSE(pool->Cache().contains("spark"));
    pool->ClearAll();
    Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(pool->Cache().empty());
    // Clearing destroys the pooled objects but leaves the pool itself in place.
    EXPECT_EQ(SceneObjectPool::instance(), pool);
}

}  // namespace
