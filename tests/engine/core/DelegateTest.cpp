#include <gtest/gtest.h>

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

TEST(Delegate, EqualityIsTargetAndMethod) {
    std::vector<std::string> out;
    Listener a{&out, "a"}, b{&out, "b"};
    EXPECT_EQ(Delegate<void(int)>(&a, &Listener::OnValue), Delegate<void(int)>(&a, &Listener::OnValue));
    EXPECT_NE(Delegate<void(int)>(&a, &Listener::OnValue), Delegate<void(int)>(&b, &Listener::OnValue));
    EXPECT_NE(Delegate<void(int)>(&a, &Listener::OnValue), Delegate<void(int)>(&a, &Listener::Other));
    EXPECT_EQ(Delegate<void(int)>(&FreeHandler), Delegate<void(int)>(&FreeHandler));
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
        e.Remove(Delegate<void()>(&out, "second", [] {}));
    });
    e.Add(first);
    e.Add(Delegate<void()>(&out, "second", [&] { out.push_back("second"); }));
    e.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "second"}));
    out.clear();
    e.Invoke();
    EXPECT_EQ(out, (std::vector<std::string>{"first", "late"}));
}

}  // namespace
