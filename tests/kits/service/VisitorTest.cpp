#include "kits/service/Visitor.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// Checks at its shutdown that the facade still holds it.
class WatchedManager : public FlowManager {
public:
    void ShutDown() override {
        ++shutDowns;
        heldDuringShutDown = &Visitor::Flow() == this;
        FlowManager::ShutDown();
    }
    int shutDowns = 0;
    bool heldDuringShutDown = false;
};

// Each test runs the engine: the facade's state lasts one run.
class VisitorTest : public test::EngineTest {};

TEST_F(VisitorTest, TheFirstReadCreatesTheManagerAndLaterReadsKeepIt) {
    EXPECT_FALSE(Visitor::HasFlow());
    IFlowManager& first = Visitor::Flow();
    EXPECT_TRUE(Visitor::HasFlow());
    EXPECT_NE(dynamic_cast<FlowManager*>(&first), nullptr);
    EXPECT_EQ(&Visitor::Flow(), &first);
}

TEST_F(VisitorTest, WritingShutsTheHeldManagerDownOnceBeforeTheNewOneIsSeen) {
    auto watched = std::make_shared<WatchedManager>();
    Visitor::Flow(watched);
    EXPECT_EQ(&Visitor::Flow(), watched.get());

    auto next = std::make_shared<FlowManager>();
    Visitor::Flow(next);
    EXPECT_EQ(watched->shutDowns, 1);
    EXPECT_TRUE(watched->heldDuringShutDown);
    EXPECT_EQ(&Visitor::Flow(), next.get());

    Visitor::Flow(nullptr);  // the next read makes a fresh default manager
    EXPECT_FALSE(Visitor::HasFlow());
    EXPECT_NE(&Visitor::Flow(), next.get());
    EXPECT_EQ(watched->shutDowns, 1);
}

}  // namespace
