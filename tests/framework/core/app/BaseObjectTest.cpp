/*
 * Checks the order of BaseObject's hooks and the bookkeeping of its event listeners. An object
 * caches the handlers it adds, while the shared event centre, the bus, holds the ones that get
 * called; the tests follow where the two agree and where a failure or RemoveEvent leaves them
 * apart. Recorder turns hooks and heard events into text lines in a vector owned by the fixture,
 * so order can be compared directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "framework/core/app/BaseObject.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// Records its hooks and what it hears.
class Recorder : public kesh::BaseObject {
    KESH_OBJECT(Recorder, kesh::BaseObject)
public:
    // Static because AddComponent creates the recorder and passes it nothing. While it is null,
    // notes are dropped.
    static inline std::vector<std::string>* log = nullptr;
    void OnReadyAwake() override { Note("OnReadyAwake"); }
    void OnAwake() override { Note("OnAwake"); }
    // The flag goes into the note because it changes between the two start hooks: still false
    // here, true by OnStart.
    void OnReadyStart() override { Note(std::string("OnReadyStart started=") + (isStarted ? "1" : "0")); }
    void OnStart() override { Note(std::string("OnStart started=") + (isStarted ? "1" : "0")); }
    void OnEnabled() override { Note("OnEnabled"); }
    void OnDisabled() override { Note("OnDisabled"); }
    void OnDestroyed() override { Note("OnDestroyed"); }

    void Hear() { Note(gameObject()->name + " heard"); }
    void HearText(std::string text) { Note(gameObject()->name + " heard " + text); }

private:
    void Note(const std::string& s) {
        if (log) log->push_back(s);
    }
};

}  // namespace fixture

KESH_TYPE(fixture::Recorder) {}

namespace {

using namespace kesh;
using fixture::Recorder;

class BaseObjectTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Recorder::log = &notes;
    }
    // The engine goes down first, so recorders destroyed on the way still write into a living
    // vector. The pointer must be cleared afterwards, since the vector dies with the fixture.
    void TearDown() override {
        EngineTest::TearDown();
        Recorder::log = nullptr;
    }
    Recorder* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Recorder>(); }
    // Zero means either that the object has no cache yet or that the name is not in it; tests that
    // care about the difference look at CachedEventIds directly.
    size_t Cached(Recorder* r, const std::string& name) {
        if (!r->CachedEventIds()) return 0;
        for (const auto& [n, handlers] : *r->CachedEventIds())
            if (n == name) return handlers.size();
        return 0;
    }
    std::vector<std::string> notes;
};

TEST_F(BaseObjectTest, HooksRunInTheirFixedOrder) {
    Recorder* r = Make("R");
    EXPECT_FALSE(r->isStarted);
    Step();
    // Deactivated before it is destroyed, so the single OnDisabled in the list shows that
    // destruction does not send a second one.
    r->gameObject()->SetActive(false);
    Destroy(r->gameObject());
    Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"OnReadyAwake", "OnAwake", "OnEnabled", "OnReadyStart started=0", "OnStart started=1",
                                               "OnDisabled", "OnDestroyed"}));
}

TEST_F(BaseObjectTest, ListenersAreCachedPerAdditionAndRemovedOneAtATime) {
    Recorder* r = Make("R");
    // The cache is made by the first addition: it is null until then, and after RemoveAllListener
    // it is empty but no longer null.
    EXPECT_EQ(r->CachedEventIds(), nullptr);
    r->RemoveAllListener();  // nothing added: nothing happens
    EXPECT_EQ(r->CachedEventIds(), nullptr);

    // The same handler twice gives two entries, so one post calls it twice and one RemoveListener
    // takes away just one of them.
    r->AddListener("Ping", &Recorder::Hear);
    r->AddListener("Ping", &Recorder::Hear);
    r->AddListener("Text", &Recorder::HearText);
    EXPECT_EQ(Cached(r, "Ping"), 2u);
    notes.clear();
    r->PostEvent("Ping");
    EXPECT_EQ(notes, (std::vector<std::string>{"R heard", "R heard"}));

    r->RemoveListener("Ping", &Recorder::Hear);
    EXPECT_EQ(Cached(r, "Ping"), 1u);
    notes.clear();
    r->PostEvent("Ping");
    r->PostEvent("Text", std::string("hi"));
    EXPECT_EQ(notes, (std::vector<std::string>{"R heard", "R heard hi"}));

    // Never added: neither the cache nor the bus changes.
    Recorder* other = Make("O");
    // Same method but another object: a handler is matched by both, so r's own entry stays.
    r->RemoveListener("Ping", EventHandle<>(other, &Recorder::Hear));
    r->RemoveListener("Missing", &Recorder::Hear);
    EXPECT_EQ(Cached(r, "Ping"), 1u);
    EXPECT_EQ(KeshEventCenter::Default().HandlerCount("Ping"), 1);

    r->RemoveAllListener();
    EXPECT_TRUE(r->CachedEventIds()->empty());
    EXPECT_EQ(KeshEventCenter::Default().HandlerCount("Ping"), 0);
    EXPECT_EQ(KeshEventCenter::Default().HandlerCount("Text"), 0);
    r->RemoveAllListener();  // a second call finds nothing
}

TEST_F(BaseObjectTest, RemoveEventSilencesEveryoneButLeavesTheCache) {
    Recorder* r = Make("R");
    Recorder* other = Make("O");
    r->AddListener("Ping", &Recorder::Hear);
    other->AddListener("Ping", &Recorder::Hear);
    // This clears the event on the bus for both objects but touches neither cache.
    r->RemoveEvent("Ping");
    notes.clear();
    r->PostEvent("Ping");
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Cached(r, "Ping"), 1u);
    EXPECT_EQ(Cached(other, "Ping"), 1u);
    // The cached handler is no longer on the bus. Removing it for an event without handlers must
    // pass quietly, unlike the mismatched signature in the next test.
    EXPECT_NO_THROW(r->RemoveAllListener());
    EXPECT_TRUE(r->CachedEventIds()->empty());
}

TEST_F(BaseObjectTest, BusFailuresPropagateAfterTheCacheChanged) {
    Recorder* r = Make("R");
    Recorder* other = Make("O");
    // This listener fixes "Text" as an event that carries a string, which is why the bus refuses
    // Hear, a handler without parameters, below.
    other->AddListener("Text", &Recorder::HearText);
    // The cache records the handler before the bus refuses it.
    EXPECT_THROW(r->AddListener("Text", &Recorder::Hear), EventCenterException);
    EXPECT_EQ(Cached(r, "Text"), 1u);
    // The stale entry makes RemoveAllListener fail, and the cache stays as it was.
    r->AddListener("Ping", &Recorder::Hear);
    EXPECT_THROW(r->RemoveAllListener(), EventCenterException);
    EXPECT_EQ(Cached(r, "Text"), 1u);
    EXPECT_EQ(Cached(r, "Ping"), 1u);
    // "Text" was cached before "Ping", so the walk throws there and "Ping" is still on the bus.
    EXPECT_EQ(KeshEventCenter::Default().HandlerCount("Ping"), 1) << "it stopped at the first failure";

    // RemoveListener drops the cache entry before the bus refuses.
    EXPECT_THROW(r->RemoveListener("Text", &Recorder::Hear), EventCenterException);
    EXPECT_EQ(Cached(r, "Text"), 0u);
    // With the stale "Text" entry gone the walk gets through and takes "Ping" off the bus.
    r->RemoveAllListener();
    EXPECT_EQ(KeshEventCenter::Default().HandlerCount("Ping"), 0);
    EXPECT_EQ(KeshEventCenter::Default().HandlerCount("Text"), 1) << "the other object's listener stays";
}

TEST_F(BaseObjectTest, DestroyedObjectLeavesTheBus) {
    Recorder* r = Make("R");
    Recorder* quiet = Make("Q");
    r->AddListener("Ping", &Recorder::Hear);
    // The owner is the notes vector, which outlives r, so it takes r's cached entry to get this
    // handler off the bus.
    r->AddListener("Ping", EventHandle<>(&notes, "free", [] {}));  // not tied to r's life
    // Registered straight on the bus, so only the handler's own liveness protects it.
    KeshEventCenter::AddListener("Ping", EventHandle<>(quiet, &Recorder::Hear));
    Step();
    Destroy(r->gameObject());
    Destroy(quiet->gameObject());
    Step();
    // Three handlers were added: two leave through r's cache, and quiet's drops out because its
    // target is dead.
    EXPECT_EQ(KeshEventCenter::Default().HandlerCount("Ping"), 0);
    notes.clear();
    KeshEventCenter::PostEvent("Ping");
    EXPECT_TRUE(notes.empty());
}

}  // namespace
