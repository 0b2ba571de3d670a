/*
 * Checks how a delegate binds a target to a method, a free function or a callable with a key, and
 * how an event keeps a list of delegates and calls them in order. Two rules run through the tests:
 * equality compares target and method or key, which is what removal goes by, and a delegate whose
 * engine object has been destroyed goes quiet instead of calling into freed memory. An event
 * delivers to the list as it stood at the start, but still skips targets that die on the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

using namespace kesh;

namespace {

struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void OnValue(int v) { out->push_back(name + ":" + std::to_string(v)); }
    void Other(int) {}
};

void FreeHandler(int) {}
void FreeHandlerVoid() {}

// An engine object that hears values; destroyed by the tests while still listed.
class Hearer : public Object {
public:
    std::vector<int>* out = nullptr;
    void OnValue(int v) { out->push_back(v); }
    // Returns a value, so a test can see what a call on a dead target gives back.
    int Doubled(int v) { return 2 * v; }
};

TEST(Delegate, EqualityIsTargetAndMethod) {
    std::vector<std::string> out;
    Listener a{&out, "a"}, b{&out, "b"};
    EXPECT_EQ(Delegate<void(int)>(&a, &Listener::OnValue), Delegate<void(int)>(&a, &Listener::OnValue));
    EXPECT_NE(Delegate<void(int)>(&a, &Listener::OnValue), Delegate<void(int)>(&b, &Listener::OnValue));
    EXPECT_NE(Delegate<void(int)>(&a, &Listener::OnValue), Delegate<void(int)>(&a, &Listener::Other));
    EXPECT_EQ(Delegate<void(int)>(&FreeHandler), Delegate<void(int)>(&FreeHandler));
    // The two lambdas are different types and cannot be compared, so the key stands in for them:
    // same target and key means equal.
    EXPECT_EQ(Delegate<void(int)>(&a, "key", [](int) {}), Delegate<void(int)>(&a, "key", [](int) {}));
    EXPECT_NE(Delegate<void(int)>(&a, "key", [](int) {}), Delegate<void(int)>(&a, "other", [](int) {}));
    EXPECT_NE(Delegate<void(int)>::SignatureName(), Delegate<void(std::string)>::SignatureName());
}

TEST(Event, RemoveTakesTheLastEqualHandler) {
    std::vector<std::string> out;
    Listener a{&out, "a"}, b{&out, "b"};
    Event<void(int)> e;
    e += Delegate<void(int)>(&a, &Listener::OnValue);
    e += Delegate<void(int)>(&b, &Listener::OnValue);
    e += Delegate<void(int)>(&a, &Listener::OnValue);
    // The list is a, b, a. Taking the last match leaves a, b; taking the first would leave b, a
    // and swap the output.
    EXPECT_TRUE(e.Remove(Delegate<void(int)>(&a, &Listener::OnValue)));
    e.Invoke(1);
    EXPECT_EQ(out, (std::vector<std::string>{"a:1", "b:1"}));
    EXPECT_FALSE(e.Remove(Delegate<void(int)>(&a, &Listener::Other)));
}

TEST(Event, DeliveryUsesTheListAsItStoodWhenTheCallBegan) {
    std::vector<std::string> out;
    Event<void()> e;
    Listener late{&out, "late"};
    Delegate<void()> first(&out, "first", [&] {
        out.push_back("first");
        e.Add(Delegate<void()>(&late, "late", [&] { out.push_back("late"); }));
        // The empty lambda does not matter, since target and key alone pick out the handler.
        e.Remove(Delegate<void()>(&out, "second", [] {}));
    });
    e.Add(first);
    e.Add(Delegate<void()>(&out, "second", [&] { out.push_back("second"); }));
    e.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "second"}));
    out.clear();
    // "first" adds "late" once more during this call, but that second entry is not heard until a
    // later one.
    e.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "late"}));
}

TEST(Delegate, DestroyedTargetIsNeverCalled) {
    std::vector<int> out;
    auto hearer = std::make_unique<Hearer>();
    hearer->out = &out;
    Delegate<void(int)> member(hearer.get(), &Hearer::OnValue);
    Delegate<int(int)> valued(hearer.get(), &Hearer::Doubled);
    // The callable captures only the output list, so without the life check it would run happily
    // after the hearer is gone and push -2.
    Delegate<void(int)> owned(hearer.get(), "keyed", [&out](int v) { out.push_back(-v); });
    member(1);
    owned(1);
    EXPECT_EQ(valued(4), 8);
    EXPECT_TRUE(member.IsAlive());
    std::string shown = member.TargetText();
    EXPECT_FALSE(shown.empty());

    hearer.reset();  // freed, as a destroyed object is
    for (const auto* d : {&member, &owned}) {
        EXPECT_FALSE(d->IsAlive());
        (*d)(2);
    }
    // Delegates returning void just do nothing; one with a result must return something, here
    // int's 0.
    EXPECT_EQ(valued(4), 0) << "a dead target gives the default result";
    EXPECT_EQ(member.TargetText(), "");
    EXPECT_EQ(out, (std::vector<int>{1, -1}));
    // Targets that are no engine object live as long as the caller says.
    Listener plain{nullptr, "p"};
    // A plain struct's life cannot be followed, so such a delegate always reports alive and the
    // caller must remove it in time.
    EXPECT_TRUE(Delegate<void(int)>(&plain, &Listener::Other).IsAlive());
    EXPECT_TRUE(Delegate<void(int)>(&FreeHandler).IsAlive());
}

// A delegate owns nothing of its target, so a new object in the freed memory (and in the freed
// slot of the life table) must not bring it back.
TEST(Delegate, NewObjectInTheFreedPlaceDoesNotReviveIt) {
    std::vector<int> out;
    auto first = std::make_unique<Hearer>();
    first->out = &out;
    Delegate<void(int)> member(first.get(), &Hearer::OnValue);
    Delegate<void(int)> keyed(first.get(), "keyed", [&out](int v) { out.push_back(-v); });
    // Copied while the target lived, to show that copies go dead along with the original.
    Delegate<void(int)> copy = member;
    first.reset();
    // Several successors are made and held together to make reuse of the freed place likely. Each
    // gets the output list, so a revived delegate would leave a value there to be caught.
    std::vector<std::unique_ptr<Hearer>> successors;
    for (int i = 0; i < 8; ++i) {
        successors.push_back(std::make_unique<Hearer>());
        successors.back()->out = &out;
    }
    for (const auto* d : {&member, &keyed, &copy}) {
        EXPECT_FALSE(d->IsAlive());
        (*d)(3);
    }
    EXPECT_TRUE(out.empty());
    Delegate<void(int)> fresh(successors.front().get(), &Hearer::OnValue);
    fresh(4);
    EXPECT_EQ(out, (std::vector<int>{4}));
}

// A keyed callable's state is one for all copies of the delegate, also inside an event's list.
TEST(Delegate, KeyedCallableKeepsItsStateAcrossCopies) {
    int calls = 0;
    Event<void()> e;
    // The counter n lives inside the callable. Had the list's growth or a delivery copied it, the
    // second call would count from an old value and give 1.
    e += Delegate<void()>(&calls, "count", [&calls, n = 0]() mutable { calls = ++n; });
    e.Invoke();
    e += Delegate<void()>(&FreeHandlerVoid);
    e.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(static_cast<bool>(Delegate<void()>()));
    // A null function pointer makes an empty delegate, not one that fails when called.
    EXPECT_FALSE(static_cast<bool>(Delegate<void()>(static_cast<void (*)()>(nullptr))));
}

TEST(Event, DropsHandlersOfDestroyedTargets) {
    std::vector<int> out;
    auto gone = std::make_unique<Hearer>();
    auto kept = std::make_unique<Hearer>();
    gone->out = kept->out = &out;
    Event<void(int)> e;
    e += Delegate<void(int)>(gone.get(), &Hearer::OnValue);
    e += Delegate<void(int)>(kept.get(), &Hearer::OnValue);
    // A dead handler at the end as well as the start, so that Back cannot simply return the last
    // entry added.
    e += Delegate<void(int)>(gone.get(), "keyed", [&out](int v) { out.push_back(-v); });
    EXPECT_EQ(e.Count(), 3u);

    gone.reset();
    // Two of the three handlers belonged to the destroyed object, and they drop out of the count
    // without any Remove or Invoke.
    EXPECT_EQ(e.Count(), 1u);
    EXPECT_FALSE(e.Contains(Delegate<void(int)>(&FreeHandler)));
    e.Invoke(5);
    EXPECT_EQ(out, (std::vector<int>{5}));
    ASSERT_NE(e.Back(), nullptr);
    EXPECT_TRUE(e.Back()->IsAlive());
}

TEST(Event, TargetDestroyedDuringDeliveryIsSkippedInThatDelivery) {
    std::vector<int> out;
    auto victim = std::make_unique<Hearer>();
    victim->out = &out;
    Event<void(int)> e;
    // Bound to the output list, which is no engine object, so this handler stays alive itself and
    // is the one still counted at the end.
    e += Delegate<void(int)>(&out, "killer", [&victim](int) { victim.reset(); });
    e += Delegate<void(int)>(victim.get(), &Hearer::OnValue);
    // The victim was alive when delivery began, so life must be checked again right before each
    // call, not just when the list is taken.
    e.Invoke(1);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(e.Count(), 1u);
}

}  // namespace
