/*
 * Checks the event bus: typed handlers registered by name, posts with zero to three values, and
 * the errors raised when types do not agree. Bus tests work on a private EventCenter, while
 * Facades tests go through the static framework and game buses and need the engine fixture. In
 * both, Ear objects write what they receive into one shared list, so a comparison of that list
 * proves who was called, with what value and in which order. The game bus builds its names from an
 * EventId and an optional key.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/events/EventCenter.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// Records every call it receives as text.
struct Ear {
    std::string tag;
    std::vector<std::string>* heard;
    void OnNone() { heard->push_back(tag); }
    void OnInt(int v) { heard->push_back(tag + ":" + std::to_string(v)); }
    void OnString(std::string v) { heard->push_back(tag + ":" + v); }
    void OnAny(std::any v) {
        // Writes out int and string values; another type, such as the double 2.5, becomes "other",
        // and a post without a value becomes "empty".
        std::string shown = !v.has_value()                   ? "empty"
                            : v.type() == typeid(int)        ? std::to_string(std::any_cast<int>(v))
                            : v.type() == typeid(std::string) ? std::any_cast<std::string>(v)
                                                             : "other";
        heard->push_back(tag + ":" + shown);
    }
    void OnPair(int a, std::string b) { heard->push_back(tag + ":" + std::to_string(a) + b); }
};

}  // namespace fixture

namespace {

using namespace kesh;
using fixture::Ear;

// Takes the signature text from EventHandle itself, so the expected messages match however a
// type's name is spelled.
template <class... A>
std::string Sig() {
    return std::string(EventHandle<A...>::SignatureName());
}

// A new bus for each test. Both ears write to the same list, which makes the order between them
// visible.
struct Bus : ::testing::Test {
    EventCenter bus;
    std::vector<std::string> heard;
    Ear a{"a", &heard}, b{"b", &heard};
};

TEST_F(Bus, HandlerTypeMismatchesThrowTheirMessages) {
    const std::string stringSig = Sig<std::string>(), intSig = Sig<int>(), anySig = Sig<EventObject>();
    // setup registers one handler, then act must throw exactly this message.
    struct Case {
        const char* what;
        std::function<void(EventCenter&, Ear&)> setup, act;
        // The detail depends on the post: without a value the text names no signature, with one
        // value it adds the stored signature and the handler's target, and with two or three
        // values it adds the signature alone.
        std::string message;
    } cases[] = {
        {"add of another type",
         [](EventCenter& c, Ear& e) { c.AddListener("E", EventHandle<std::string>(&e, &Ear::OnString)); },
         [](EventCenter& c, Ear& e) { c.AddListener("E", EventHandle<int>(&e, &Ear::OnInt)); },
         "尝试添加两种不同类型的委托,委托1为" + stringSig + "，委托2为" + intSig},
        {"remove of another type",
         [](EventCenter& c, Ear& e) { c.AddListener("E", EventHandle<std::string>(&e, &Ear::OnString)); },
         [](EventCenter& c, Ear& e) { c.RemoveListener("E", EventHandle<int>(&e, &Ear::OnInt)); },
         "尝试移除不同类型的事件，事件名E,已存储的委托类型" + stringSig + ",当前事件委托" + intSig},
        {"parameterless post to one-value handlers",
         [](EventCenter& c, Ear& e) { c.AddListener("E", EventHandle<std::string>(&e, &Ear::OnString)); },
         [](EventCenter& c, Ear&) { c.PostEvent("E"); }, "事件E包含着不同类型的委托"},
        {"one-value post of another type names the target",
         [](EventCenter& c, Ear& e) { c.AddListener("E", EventHandle<std::string>(&e, &Ear::OnString)); },
         [](EventCenter& c, Ear&) { c.PostEvent("E", 5); },
         "事件E包含着不同类型的委托" + stringSig + " " + std::string(TypeNameOf<Ear>())},
        {"one-value post to parameterless handlers",
         [](EventCenter& c, Ear& e) { c.AddListener("E", EventHandle<>(&e, &Ear::OnNone)); },
         [](EventCenter& c, Ear&) { c.PostEvent("E", std::string("x")); },
         "事件E包含着不同类型的委托" + Sig<>() + " " + std::string(TypeNameOf<Ear>())},
        {"two-value post to general handlers",
         [](EventCenter& c, Ear& e) { c.AddListener("E", EventHandle<EventObject>(&e, &Ear::OnAny)); },
         [](EventCenter& c, Ear&) { c.PostEvent("E", 1, std::string("x")); }, "事件E包含着不同类型的委托" + anySig},
        {"two-value post of swapped types",
         [](EventCenter& c, Ear& e) { c.AddListener("E", EventHandle<int, std::string>(&e, &Ear::OnPair)); },
         [](EventCenter& c, Ear&) { c.PostEvent("E", std::string("x"), 1); },
         "事件E包含着不同类型的委托" + Sig<int, std::string>()},
        {"three-value post to two-value handlers",
         [](EventCenter& c, Ear& e) { c.AddListener("E", EventHandle<int, std::string>(&e, &Ear::OnPair)); },
         [](EventCenter& c, Ear&) { c.PostEvent("E", 1, std::string("x"), 2); },
         "事件E包含着不同类型的委托" + Sig<int, std::string>()},
    };
    for (const Case& c : cases) {
        // A separate bus for each case, since all of them use the name E and the type a name holds
        // would carry over.
        EventCenter center;
        c.setup(center, a);
        try {
            c.act(center, a);
            ADD_FAILURE() << c.what << ": nothing thrown";
        } catch (const EventCenterException& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
        // A refused add must not be stored and a refused remove must not take the old handler
        // away, so the count is 1 either way.
        EXPECT_EQ(center.HandlerCount("E"), 1) << c.what << ": the name keeps its handler";
    }
    // Types are checked before a handler is called, so no mismatched post reached the ear.
    EXPECT_TRUE(heard.empty());
}

TEST_F(Bus, GeneralHandlersTakePostsOfOneValueOrNone) {
    bus.AddListener("G", EventHandle<EventObject>(&a, &Ear::OnAny));
    // A general handler also accepts a post without a value and receives an empty object.
    bus.PostEvent("G");
    bus.PostEvent("G", 7);
    bus.PostEvent("G", "text");  // a literal or a view posts a string
    bus.PostEvent("G", std::string_view("view"));
    bus.PostEvent("G", 2.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:empty", "a:7", "a:text", "a:view", "a:other"}));
}

TEST_F(Bus, QuietCasesChangeNothing) {
    bus.PostEvent("Nobody");
    bus.PostEvent("Nobody", 1);
    bus.RemoveListener("Nobody", EventHandle<>(&a, &Ear::OnNone));
    bus.RemoveEvent("Nobody");
    // Posting to or removing from an unknown name must not create the map as a side effect.
    EXPECT_FALSE(bus.HasMap()) << "nothing was ever added";

    bus.AddListener("E", EventHandle<>(&a, &Ear::OnNone));
    // Same type but another target, so nothing matches, nothing is thrown and a's handler stays.
    bus.RemoveListener("E", EventHandle<>(&b, &Ear::OnNone));  // never added
    // The name has no entry, so there is no stored type for the int handler to conflict with.
    bus.RemoveListener("Other", EventHandle<int>(&a, &Ear::OnInt));
    bus.PostEvent("E");
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
}

TEST_F(Bus, AnEmptiedOrRemovedNameAcceptsAnotherType) {
    bus.AddListener("E", EventHandle<>(&a, &Ear::OnNone));
    bus.RemoveListener("E", EventHandle<>(&a, &Ear::OnNone));
    EXPECT_TRUE(bus.HasName("E")) << "an emptied name stays";
    bus.RemoveListener("E", EventHandle<int>(&a, &Ear::OnInt));  // an empty entry refuses nothing
    // The name held parameterless handlers before; once emptied, it takes on the type of the next
    // handler added.
    bus.AddListener("E", EventHandle<int>(&a, &Ear::OnInt));
    bus.PostEvent("E", 3);

    bus.RemoveEvent("E");
    // Unlike removing the last listener, RemoveEvent drops the name itself.
    EXPECT_FALSE(bus.HasName("E"));
    bus.AddListener("E", EventHandle<std::string>(&b, &Ear::OnString));
    bus.PostEvent("E", std::string("s"));

    bus.RemoveAllEvent();
    // No name is left after RemoveAllEvent, so the post finds nobody and does not throw.
    bus.PostEvent("E", std::string("gone"));
    EXPECT_EQ(heard, (std::vector<std::string>{"a:3", "b:s"}));
}

TEST_F(Bus, DuplicatesAreCalledPerRegistrationAndRemovedOneAtATime) {
    bus.AddListener("E", EventHandle<int>(&a, &Ear::OnInt));
    bus.AddListener("E", EventHandle<int>(&b, &Ear::OnInt));
    bus.AddListener("E", EventHandle<int>(&a, &Ear::OnInt));
    bus.PostEvent("E", 1);
    // Handlers run in the order they were added, and a, added twice, is called twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    heard.clear();
    bus.RemoveListener("E", EventHandle<int>(&a, &Ear::OnInt));  // the last registration goes
    bus.PostEvent("E", 2);
    // From a, b, a the last a was taken. Removing the first one would have left b before a.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(Bus, DeliveryUsesTheListAsItStoodWhenThePostBegan) {
    struct SelfRemover {
        EventCenter* bus;
        std::vector<std::string>* heard;
        Ear* late;
        // Changes the list during its own delivery: from self and b, it removes self, removes b
        // and adds b again, which leaves one b for the next post.
        void OnNone() {
            heard->push_back("self");
            bus->RemoveListener("E", EventHandle<>(this, &SelfRemover::OnNone));
            bus->RemoveListener("E", EventHandle<>(late, &Ear::OnNone));  // still called this time
            bus->AddListener("E", EventHandle<>(late, &Ear::OnNone));     // first called next time
        }
    } remover{&bus, &heard, &b};
    // Must be registered before b, so that its changes happen while b's turn is still to come.
    bus.AddListener("E", EventHandle<>(&remover, &SelfRemover::OnNone));
    bus.AddListener("E", EventHandle<>(&b, &Ear::OnNone));
    bus.PostEvent("E");
    // b is heard once: its removal came too late for this post, and its new registration does not
    // add a second call.
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "b"}));
    heard.clear();
    bus.PostEvent("E");
    EXPECT_EQ(heard, std::vector<std::string>{"b"});
}

TEST_F(Bus, AThrowingHandlerEndsTheDelivery) {
    struct Thrower {
        void OnNone() { throw std::runtime_error("handler failed"); }
    } thrower;
    bus.AddListener("E", EventHandle<>(&a, &Ear::OnNone));
    bus.AddListener("E", EventHandle<>(&thrower, &Thrower::OnNone));
    bus.AddListener("E", EventHandle<>(&b, &Ear::OnNone));
    // The handler's own exception reaches the poster. a ran before it and b, registered after it,
    // is skipped.
    EXPECT_THROW(bus.PostEvent("E"), std::runtime_error);
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
}

TEST_F(Bus, RemovingAHandlerOfAnyTypeMatchesTypeAndIdentity) {
    bus.AddListener("E", EventHandle<int>(&a, &Ear::OnInt));
    // AnyEventHandle hides the handler's type at compile time, so the bus has to compare it at run
    // time.
    AnyEventHandle same(EventHandle<int>(&a, &Ear::OnInt));
    AnyEventHandle otherTarget(EventHandle<int>(&b, &Ear::OnInt));
    // The type agrees but the target is b, so this is a quiet miss and not an error.
    bus.RemoveListener("E", otherTarget);
    EXPECT_EQ(bus.HandlerCount("E"), 1);
    // Here the target agrees but the type does not, and that throws, as it does for a typed
    // removal.
    EXPECT_THROW(bus.RemoveListener("E", AnyEventHandle(EventHandle<>(&a, &Ear::OnNone))), EventCenterException);
    // A handle built separately still matches, because type, target and method are compared and
    // not the handle object.
    bus.RemoveListener("E", same);
    EXPECT_EQ(bus.HandlerCount("E"), 0);
}

// The framework and game buses are two instances and share no names.
struct Facades : test::EngineTest {
    std::vector<std::string> heard;
    Ear a{"a", &heard}, b{"b", &heard};
};

// A component used as a handler's target. Its method can stay empty, because the mismatched post
// throws before calling it.
class Speaker : public MonoBehaviour {
    KESH_OBJECT(Speaker, MonoBehaviour)
public:
    void OnString(std::string) {}
};

TEST_F(Facades, PostMismatchNamesAComponentTargetByObjectAndType) {
    Speaker* speaker = GameObject::Create("Radio")->AddComponent<Speaker>();
    KeshEventCenter::AddListener("E", EventHandle<std::string>(speaker, &Speaker::OnString));
    try {
        KeshEventCenter::PostEvent("E", 1);
        ADD_FAILURE() << "nothing thrown";
    } catch (const EventCenterException& e) {
        // A component is named by its object and its type in brackets, where a plain target such
        // as Ear gives its type alone.
        EXPECT_EQ(e.what(), "事件E包含着不同类型的委托" + Sig<std::string>() + " Radio (Speaker)");
    }
}

TEST_F(Facades, SendEventAndRemoveHandleUseTheGeneralForms) {
    KeshEventCenter::AddListener("Any", EventHandle<EventObject>(&a, &Ear::OnAny));
    KeshEventCenter::AddListener("None", EventHandle<>(&b, &Ear::OnNone));
    // The value is wrapped by the caller, and the general handler sees the int inside it.
    KeshEventCenter::SendEvent("Any", EventObject(4));
    KeshEventCenter::SendEvent("Any");
    // Without a value, SendEvent also reaches parameterless handlers.
    KeshEventCenter::SendEvent("None");
    KeshEventCenter::RemoveHandle("Any", EventHandle<EventObject>(&a, &Ear::OnAny));
    KeshEventCenter::RemoveHandle("None", EventHandle<>(&b, &Ear::OnNone));
    // Both handlers are gone by now, so these two posts add nothing to the list.
    KeshEventCenter::SendEvent("Any", EventObject(5));
    KeshEventCenter::SendEvent("None");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:4", "a:empty", "b"}));

    // A general post to typed handlers is a mismatch.
    KeshEventCenter::AddListener("Typed", EventHandle<int>(&a, &Ear::OnInt));
    // The wrapped value is an int, but the post's type is EventObject, and the bus compares types
    // without looking inside.
    EXPECT_THROW(KeshEventCenter::SendEvent("Typed", EventObject(1)), EventCenterException);
}

TEST_F(Facades, QuickCodeForwardsToTheFrameworkBus) {
    // An empty holder is enough to call the quick forms; the name and the handler are what the
    // test varies.
    struct Holder : IEventObject {
    } holder;
    KeshEventCenterQuickCode::AddEventListener(holder, "Q", EventHandle<std::string>(&a, &Ear::OnString));
    KeshEventCenterQuickCode::FireEvent(holder, "Q", std::string("hi"));
    // A post made directly on the framework bus reaches a listener added through the holder, so
    // both use the same names.
    KeshEventCenter::PostEvent("Q", std::string("direct"));
    KeshEventCenterQuickCode::RemoveEventListener(holder, "Q", EventHandle<std::string>(&a, &Ear::OnString));
    // The removal through the holder took the only listener of Q, so "gone" is not heard.
    KeshEventCenterQuickCode::FireEvent(holder, "Q", std::string("gone"));
    KeshEventCenterQuickCode::AddEventListener(holder, "N", EventHandle<>(&b, &Ear::OnNone));
    KeshEventCenterQuickCode::FireEvent(holder, "N");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:hi", "a:direct", "b"}));
}

TEST_F(Facades, EventIdKeyTexts) {
    // Listed in the order of the enum values: the index of a text is the number of its EventId, so
    // an id inserted in the middle shifts those after it.
    const char* names[] = {"None", "SpineChanged", "SpineIdChanged", "LevelUnLock", "LevelIdUnLock", "LevelChange",
                           "PieceAdded", "PieceRemoved", "PieceUseing", "PieceUsed", "ScrollUIUped", "PieceSaveChanged",
                           "CollectSaveChanged", "GameStatusSaveChanged", "LetterSaveChanged", "SurveySaveChanged",
                           "CollectIdChanged", "SurveyIdChanged", "LetterIdChanged", "GameStatusIdChanged",
                           "PieceIdChanged", "PieceIdGet", "PieceIdAnimationChanged", "PropItemGet", "PropItemUse",
                           "DiaryAdd", "MiniGameStatusChanged", "MiniGameIdChanged", "MiniGameIdChangedMiniGameWindow",
                           "ObjectActiveChanged", "DiaryWindowShowing", "DiaryWindowClosed", "DiaryNew", "DiaryIdNew",
                           "DiaryIdNewDiaryWindow", "HintEffectClosed", "IntoNextChapter"};
    // Guards the loop below, which reads exactly 37 entries.
    ASSERT_EQ(std::size(names), 37u);
    for (int i = 0; i < 37; ++i) EXPECT_EQ(GameEventCenter::KeyText(static_cast<EventId>(i)), names[i]) << i;
    // 37 is the first value past the table. A number without a name, negative ones included,
    // becomes its decimal text.
    EXPECT_EQ(GameEventCenter::KeyText(static_cast<EventId>(37)), "37");
    EXPECT_EQ(GameEventCenter::KeyText(static_cast<EventId>(-4)), "-4");
    // The key is appended without a separator.
    EXPECT_EQ(GameEventCenter::ConfigKey(EventId::PropItemGet, 12), "PropItemGet12");
}

TEST_F(Facades, KeyedAndPlainGameEventsReachOnlyTheirOwnListeners) {
    Ear plain{"plain", &heard}, keyed{"keyed", &heard}, window{"window", &heard};
    GameEventCenter::AddListener(EventId::PropItemGet, EventHandle<>(&plain, &Ear::OnNone));
    GameEventCenter::AddConfigListener(EventId::PropItemGet, 12, EventHandle<>(&keyed, &Ear::OnNone));
    GameEventCenter::PostEvent(EventId::PropItemGet);
    // The text "12" and the number 12 give the same name, PropItemGet12, so the keyed listener
    // hears this post.
    GameEventCenter::PostConfigEvent(EventId::PropItemGet, "12");
    // PropItemGet13 has no listener, and the plain PropItemGet listener is not called for keyed
    // posts.
    GameEventCenter::PostConfigEvent(EventId::PropItemGet, 13);
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "keyed"}));

    // Keyed names are plain concatenations.
    heard.clear();
    GameEventCenter::AddListener(EventId::DiaryIdNewDiaryWindow, EventHandle<>(&window, &Ear::OnNone));
    // DiaryIdNew plus "DiaryWindow" spells the text of another id, DiaryIdNewDiaryWindow, so the
    // plain listener of that id is called.
    GameEventCenter::PostConfigEvent(EventId::DiaryIdNew, "DiaryWindow");
    GameEventCenter::AddConfigListener(EventId::DiaryIdNew, "DiaryWindow", EventHandle<>(&keyed, &Ear::OnNone));
    // It works the other way too: the keyed listener now shares that name, so the plain post calls
    // window and then keyed.
    GameEventCenter::PostEvent(EventId::DiaryIdNewDiaryWindow);
    EXPECT_EQ(heard, (std::vector<std::string>{"window", "window", "keyed"}));

    heard.clear();
    GameEventCenter::RemoveConfigListener(EventId::PropItemGet, 12, EventHandle<>(&keyed, &Ear::OnNone));
    GameEventCenter::PostConfigEvent(EventId::PropItemGet, 12);
    // Clears the whole name, which also removes the window listener that was added through the
    // plain id.
    GameEventCenter::RemoveConfigListenerAll(EventId::DiaryIdNew, "DiaryWindow");
    GameEventCenter::PostEvent(EventId::DiaryIdNewDiaryWindow);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Facades, TheTwoBusesShareNoNamesAndEachValueFormWorks) {
    // The same text as the key of EventId::PropItemUse, but on the framework bus. a must hear
    // nothing when the game bus posts it.
    KeshEventCenter::AddListener("PropItemUse", EventHandle<std::string>(&a, &Ear::OnString));
    GameEventCenter::AddListener(EventId::PropItemUse, EventHandle<std::string>(&b, &Ear::OnString));
    GameEventCenter::AddListener(EventId::LevelIdUnLock, EventHandle<int>(&b, &Ear::OnInt));
    GameEventCenter::AddListener(EventId::PieceIdGet, EventHandle<int, std::string>(&b, &Ear::OnPair));
    GameEventCenter::PostEvent(EventId::PropItemUse, std::string("key"));
    GameEventCenter::PostEvent(EventId::LevelIdUnLock, 3);
    GameEventCenter::PostEvent(EventId::PieceIdGet, 1, std::string("x"));
    GameEventCenter::RemoveListener(EventId::LevelIdUnLock, EventHandle<int>(&b, &Ear::OnInt));
    // Its listener was just removed, so 4 is missing from the list while the earlier 3 is there.
    GameEventCenter::PostEvent(EventId::LevelIdUnLock, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"b:key", "b:3", "b:1x"}));
}

TEST_F(Facades, BusesStartEmptyInANewRun) {
    KeshEventCenter::AddListener("Carry", EventHandle<>(&a, &Ear::OnNone));
    GameEventCenter::AddListener(EventId::LevelChange, EventHandle<>(&a, &Ear::OnNone));
    // The content path stays the same; what matters is that after this call both static buses have
    // lost their listeners, so nothing carries over from one run to the next.
    UseContent(content.path());
    KeshEventCenter::PostEvent("Carry");
    GameEventCenter::PostEvent(EventId::LevelChange);
    EXPECT_TRUE(heard.empty());
}

}  // namespace

// Goes with the KESH_OBJECT line in Speaker and stands outside the unnamed namespace; Speaker has
// no fields, and the body is empty.
KESH_TYPE(Speaker) {}
