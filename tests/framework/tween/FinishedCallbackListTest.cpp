#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/tween/FinishedCallbackList.h"

using namespace kesh;

namespace {

// Named callbacks that log their name when run; the same name is the same callback.
class Calls {
public:
    std::vector<std::string> ran;
    FinishedCallbackList list;

    TweenCallback Named(const std::string& name, std::function<void()> extra = {}) {
        return TweenCallback(this, name, [this, name, extra] {
            ran.push_back(name);
            if (extra) extra();
        });
    }
    std::string Order() const {
        std::string out;
        for (const auto& r : ran) out += r;
        return out;
    }
};

TEST(FinishedCallbackList, SameCallbackIsListedOnceWithItsFirstMark) {
    Calls c;
    c.list.Add(c.Named("A"), false);
    c.list.Add(c.Named("A"), true);
    c.list.Add(c.Named("B"), true);
    ASSERT_EQ(c.list.size(), 2u);
    EXPECT_FALSE(c.list.Entries()[0]->oneShot);

    c.list.Run();
    c.list.Run();
    EXPECT_EQ(c.Order(), "ABA");  // B was one-shot and left after its first run
}

TEST(FinishedCallbackList, ReplaceRemoveAndClear) {
    Calls c;
    c.list.Add(c.Named("A"));
    c.list.Add(c.Named("B"));
    EXPECT_TRUE(c.list.Remove(c.Named("A")));
    EXPECT_FALSE(c.list.Remove(c.Named("A")));
    c.list.Set(c.Named("C"));
    c.list.Run();
    EXPECT_EQ(c.Order(), "C");

    auto entry = std::make_shared<FinishedCallback>(FinishedCallback{c.Named("D"), true, nullptr});
    c.list.Set(entry);
    EXPECT_EQ(c.list.Entries()[0], entry);
    EXPECT_TRUE(c.list.Remove(entry));
    EXPECT_TRUE(c.list.empty());

    // Adding an entry takes its callback without the one-shot mark.
    c.list.Add(entry);
    ASSERT_EQ(c.list.size(), 1u);
    EXPECT_FALSE(c.list.Entries()[0]->oneShot);
    EXPECT_TRUE(c.list.Remove(entry));  // by its callback, the entry object itself was not listed
}

// Lists changed by their own callbacks during a walk.
TEST(FinishedCallbackList, WalkFollowsChangesMadeDuringCallbacks) {
    {
        // Removing itself: the entry that moves up into its place runs next.
        Calls c;
        c.list.Add(c.Named("A", [&] { c.list.Remove(c.Named("A")); }));
        c.list.Add(c.Named("B"));
        c.list.Run();
        EXPECT_EQ(c.Order(), "AB");
        EXPECT_EQ(c.list.size(), 1u);
    }
    {
        // Removing the next entry skips it.
        Calls c;
        c.list.Add(c.Named("A", [&] { c.list.Remove(c.Named("B")); }));
        c.list.Add(c.Named("B"));
        c.list.Add(c.Named("C"));
        c.list.Run();
        EXPECT_EQ(c.Order(), "AC");
    }
    {
        // Appended entries run in the same walk; a one-shot that appends still leaves.
        Calls c;
        c.list.Add(c.Named("A", [&] { c.list.Add(c.Named("C")); }), true);
        c.list.Add(c.Named("B"));
        c.list.Run();
        EXPECT_EQ(c.Order(), "ABC");
        EXPECT_EQ(c.list.size(), 2u);
        EXPECT_FALSE(c.list.Contains(c.Named("A")));
    }
    {
        // Replacing the list puts a new entry at the index, which is examined again.
        Calls c;
        c.list.Add(c.Named("A", [&] { c.list.Set(c.Named("D")); }));
        c.list.Add(c.Named("B"));
        c.list.Run();
        EXPECT_EQ(c.Order(), "AD");
        EXPECT_EQ(c.list.size(), 1u);
        EXPECT_TRUE(c.list.Contains(c.Named("D")));
    }
    {
        // Emptying the list ends the walk.
        Calls c;
        c.list.Add(c.Named("A", [&] { c.list.Clear(); }));
        c.list.Add(c.Named("B"));
        c.list.Run();
        EXPECT_EQ(c.Order(), "A");
    }
}

}  // namespace
