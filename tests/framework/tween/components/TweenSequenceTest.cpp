/*
 * Checks how a sequence lines up tweeners, holds them until Play and reports once the last has
 * ended. Its timing lives in the tweeners themselves: adding one rewrites its delay and puts a
 * hook on its finish list, through which the sequence learns of the end. The tests therefore look
 * at delays and hook counts, and at what is left on a tweener once the sequence is cleared,
 * killed, cleaned or destroyed.
 */
#include "framework/tween/components/TweenSequence.h"

#include "framework/tween/components/TweenPosition.h"
#include "tests/framework/tween/TweenFixture.h"

using namespace kesh;

namespace {

class TweenSequenceTest : public test::TweenTest {
protected:
    // The move is not started through Begin, so its delay and duration can still be changed before
    // it joins a sequence.
    TweenPosition* MakeMove(float duration, const char* name = "Mover") {
        auto* move = GameObject::Create(name)->AddComponent<TweenPosition>();
        move->to = {10, 0, 0};
        move->duration = duration;
        return move;
    }
};

TEST_F(TweenSequenceTest, AppendChainsByDelays) {
    TweenSequence sequence;
    TweenPosition* a = MakeMove(1);
    TweenPosition* b = MakeMove(2);
    // A tweener's own delay is kept as a gap after the previous end: 1 + 0.5 = 1.5, and its 2
    // seconds bring the end to 3.5.
    b->delay = 0.5f;
    sequence.Append(a);
    sequence.Append(b);
    EXPECT_EQ(a->delay, 0);
    EXPECT_EQ(b->delay, 1.5f);
    EXPECT_EQ(sequence.lastPosition, 3.5f);
    EXPECT_TRUE(a->isSequenced);
    EXPECT_FALSE(a->IsRecycleable());
    // Adding a tweener the sequence already holds changes nothing. A second hook would count its
    // finish twice, and a second shift would spoil its delay.
    sequence.Append(b);
    sequence.Insert(2, b);
    EXPECT_EQ(b->delay, 1.5f);
    EXPECT_EQ(sequence.GetTweeners().size(), 2u);
    EXPECT_EQ(b->onFinished.size(), 1u);
}

TEST_F(TweenSequenceTest, HoldsItsTweenersUntilPlayedAndReportsOnceAfterTheLast) {
    TweenSequence sequence;
    TweenPosition* moves[] = {MakeMove(1, "A"), MakeMove(1, "B"), MakeMove(1, "C")};
    for (TweenPosition* move : moves) sequence.Append(move);
    int reports = 0;
    sequence.AddOnFinished(Counter(reports));
    // Two seconds would be enough for the first move to finish, had the sequence not been holding
    // it.
    Step(8);
    EXPECT_EQ(moves[0]->transform()->localPosition().x, 0);

    // Seconds until the sequence reports, checking that the last tweener waits for its turn.
    auto playUntilReported = [&] {
        sequence.Play();
        int before = reports;
        float elapsed = 0;
        while (reports == before && elapsed < 10) {
            Step();
            elapsed += frameDelta;
            // The last move starts at 2 seconds, so 1.5 leaves a margin for frame rounding. Later
            // runs skip the check because the move already stands at its end.
            if (elapsed <= 1.5f && reports == 0) {
                EXPECT_EQ(moves[2]->transform()->localPosition().x, 0) << elapsed;
            }
        }
        return elapsed;
    };
    // The frame clock moves in quarter seconds, so the report comes within a frame or two.
    EXPECT_NEAR(playUntilReported(), 3, 0.5f);
    EXPECT_EQ(moves[2]->transform()->localPosition().x, 10);
    StepSeconds(2);
    EXPECT_EQ(reports, 1);

    // Played again, every tweener ends at once after its delay, and the sequence reports again.
    EXPECT_NEAR(playUntilReported(), 2, 0.5f);
    EXPECT_EQ(reports, 2);
}

TEST_F(TweenSequenceTest, AnEmptySequenceReportsAtOnce) {
    TweenSequence sequence;
    int reports = 0;
    sequence.OnComplete(Counter(reports));
    // The report comes from within Play, as there is no tweener whose finish could bring it.
    sequence.Play(false);
    EXPECT_EQ(reports, 1);
}

TEST_F(TweenSequenceTest, ClearTakesTheHookOffAndKillDestroysTheTweeners) {
    TweenPosition* kept = MakeMove(0.25f);
    {
        TweenSequence sequence;
        sequence.Append(kept);
        EXPECT_EQ(kept->onFinished.size(), 1u);
    }  // a destroyed sequence clears itself
    EXPECT_EQ(kept->onFinished.size(), 0u);

    TweenSequence sequence;
    TweenPosition* killed = MakeMove(1);
    // This handle turns null once the tweener is destroyed, which the raw pointer could not show.
    Ptr<TweenPosition> handle(killed);
    sequence.Append(killed);
    sequence.AddOnFinished(TweenCallback(&sequence, "noop", [] {}));
    sequence.Kill();
    EXPECT_TRUE(sequence.GetTweeners().empty());
    EXPECT_EQ(sequence.lastPosition, 0);
    EXPECT_TRUE(sequence.onFinished.empty());
    Step();
    EXPECT_FALSE(handle);
}

TEST_F(TweenSequenceTest, TweenersCleanedOffAGoneSequenceFinishSafely) {
    TweenPosition* move = MakeMove(0.25f);
    int reports = 0;
    {
        TweenSequence sequence;
        sequence.Append(move);
        sequence.AddOnFinished(Counter(reports));
        sequence.Play();
        // Unlike Clear, this lets go of the tweener without taking the hook off. The move then
        // finishes after the sequence is gone, and that late call must not reach the counter.
        sequence.Clean();  // the tweener keeps the hook
        EXPECT_EQ(move->onFinished.size(), 1u);
    }
    Step(4);
    EXPECT_FALSE(move->enabled());
    EXPECT_EQ(reports, 0);
}

}  // namespace
