/*
 * Runs the platformer's rules without a scene or physics, by stepping small state objects with
 * fixed time steps and comparing their results with worked timelines. Input is merged first, the
 * mover turns it into a status and a velocity, and the life object handles hurts, rebirths and the
 * shield after them. Camera, jaws, platforms, plants, bubbles and the dialogue are tested on their
 * own. Several of these objects must be advanced before they are asked, so the order of calls
 * inside the loops is part of what is tested.
 */
#include "game/minigames/skill/gb31/Gb31Rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace kesh::gb31 {
namespace {

// One frame at 60 per second. Loops below count in frames, so 60 of them make one second.
constexpr float kGb31Dt = 1.f / 60.f;

TEST(Gb31RulesTest, InputMergesKeysAndButtons) {
    // The flags are, in order: went down this frame, went up this frame, is held.
    const Gb31Key down{true, false, true}, held{false, false, true}, up{false, true, false}, none{};
    struct Case {
        const char* name;
        Gb31Keys keys;
        bool enabled;
        float horizontal;
        Gb31Key jump;
    };
    auto keys = [](float h, Gb31Key jump, Gb31Key jumpUi, Gb31Key left, Gb31Key right) {
        Gb31Keys k;
        k.horizontal = h;
        k.jump = jump;
        k.jumpUi = jumpUi;
        k.leftUi = left;
        k.rightUi = right;
        return k;
    };
    // A direction button counts by its held flag, which is why the row with just the up flag
    // leaves the key's 1 in place. Jump flags are joined one by one: up from the key and held from
    // the button give {false, true, true}.
    const Case cases[] = {
        {"keys alone", keys(1, down, none, none, none), true, 1, down},
        {"a button's flags join the key's", keys(0, up, held, none, none), true, 0, {false, true, true}},
        {"the left button overrides the D key", keys(1, none, none, down, none), true, -1, none},
        {"a held right button overrides the A key", keys(-1, none, none, none, held), true, 1, none},
        {"left wins over right", keys(0, none, none, held, held), true, -1, none},
        {"a button released (up only) no longer overrides", keys(1, none, none, up, none), true, 1, none},
        {"disabled: axes zero, jump keeps its last flags", keys(1, down, none, down, none), false, 0, held},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb31Input in;
        // Old values are put in first, so that the disabled row can tell an axis that was reset to
        // 0 from a jump that was left untouched.
        in.jump = held;  // the flags of an earlier frame
        in.horizontal = 1;
        in.Read(c.keys, c.enabled);
        EXPECT_EQ(in.horizontal, c.horizontal);
        EXPECT_EQ(in.jump, c.jump);
    }
    EXPECT_EQ(Gb31Axis(true, true), -1.f);
    EXPECT_EQ(Gb31Axis(false, true), 1.f);
    EXPECT_EQ(Gb31Axis(false, false), 0.f);
}

// Seconds of upward speed given by a jump key held for `hold` seconds from standing on the ground.
float Gb31Push(float hold, Gb31Status before) {
    // Run speed 6, jump speed 10, longest jump time 0.2 s.
    Gb31Mover mover({6, 10, 0.2f});
    Gb31Input in;
    if (before == Gb31Status::Crouch) in.vertical = -1;
    if (before == Gb31Status::CrouchRun) in.vertical = -1, in.horizontal = 1;
    mover.Step(in, kGb31Dt, true, false, 0);  // settles the previous status
    EXPECT_EQ(mover.Status(), before);
    float pushed = 0;
    // Adding 0.5 rounds to the nearest frame, as the division may fall just short of a whole
    // number: 0.1 s gives 6 frames.
    const int frames = static_cast<int>(hold / kGb31Dt + 0.5f);
    for (int i = 0; i < 60; ++i) {
        in.jump = {i == 0, i == frames, i < frames};
        // The character counts as on the ground until the first upward push. If the jump is
        // refused it therefore stays grounded for the whole 60 frames, and the result is 0.
        const auto f = mover.Step(in, kGb31Dt, i == 0 || pushed == 0, false, -1);
        // An exact comparison works because the jump speed is passed through unchanged; other
        // frames have another vertical speed.
        if (f.velocity.y == 10.f) pushed += kGb31Dt;
    }
    return pushed;
}

TEST(Gb31RulesTest, JumpsLongerWhileHeldUpToTheJumpTime) {
    struct Case {
        const char* name;
        float hold;
        Gb31Status before;
        float pushed;
    };
    // 0.2 s is 12 frames, but the frame on which the jump time runs out no longer pushes, which
    // leaves 11 frames, about 0.183 s.
    const Case cases[] = {
        {"a tap: one frame", kGb31Dt, Gb31Status::Idle, kGb31Dt},
        {"held 0.1 s", 0.1f, Gb31Status::Idle, 0.1f},
        {"held 0.5 s: cut at 0.2 s", 0.5f, Gb31Status::Idle, 0.2f - kGb31Dt},
        {"crouching in place cannot jump", 0.5f, Gb31Status::Crouch, 0},
        {"crouching at a run can", 0.5f, Gb31Status::CrouchRun, 0.2f - kGb31Dt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Gb31Push(c.hold, c.before), c.pushed, 1e-4f);
    }
    // No jump starts in the air.
    Gb31Mover mover;
    Gb31Input in;
    // The key is pressed just as for a valid jump; the missing ground is what refuses it.
    in.jump = {true, false, true};
    EXPECT_FALSE(mover.Jumping());
    mover.Step(in, kGb31Dt, false, false, -3);
    EXPECT_FALSE(mover.Jumping());
    EXPECT_EQ(mover.Status(), Gb31Status::Falling);
}

TEST(Gb31RulesTest, StatusSpeedAndColliderOfAFrame) {
    struct Case {
        const char* name;
        float horizontal, vertical;
        bool onGround, seat, jump, died;
        Gb31Status status;
        float vx;  // of the next frame with the same input
        bool tall;
    };
    // Falling keeps the full run speed of 6 but uses the short collider, while a jump keeps the
    // tall one. A seat or death sets the speed to 0 even though the right key is held.
    const Case cases[] = {
        {"standing", 0, 0, true, false, false, false, Gb31Status::Idle, 0, true},
        {"running right", 1, 0, true, false, false, false, Gb31Status::Run, 6, true},
        {"crouching", 0, -1, true, false, false, false, Gb31Status::Crouch, 0, false},
        {"crouching at a run: half speed", -1, -1, true, false, false, false, Gb31Status::CrouchRun, -3, false},
        {"falling without a jump", 1, 0, false, false, false, false, Gb31Status::Falling, 6, false},
        {"jumping", 1, 0, true, false, true, false, Gb31Status::Jump, 6, true},
        {"in a cabin on the ground", 1, 0, true, true, false, false, Gb31Status::Sitting, 0, true},
        {"dead", 1, 0, true, false, false, true, Gb31Status::Die, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb31Mover mover({6, 10, 0.2f});
        mover.SetDied(c.died);
        Gb31Input in;
        in.horizontal = c.horizontal;
        in.vertical = c.vertical;
        in.jump = {c.jump, false, c.jump};
        mover.Step(in, kGb31Dt, c.onGround, c.seat, 0);
        // The down flag lasts for one frame. From the second frame on, the held flag alone keeps
        // the jump going.
        in.jump = {false, false, c.jump};
        // A jump leaves the ground on its second frame.
        const auto f = mover.Step(in, kGb31Dt, c.onGround && !c.jump, c.seat, 0);
        EXPECT_EQ(f.status, c.status);
        EXPECT_EQ(f.velocity.x, c.vx);
        const Gb31Shape shape = Gb31ShapeOf(f.status);
        // Death leaves the collider as it was, so the size in its shape has no meaning to check.
        if (f.status != Gb31Status::Die) {
            EXPECT_EQ(shape.size.y == 2.96f, c.tall);
        }
    }
    EXPECT_TRUE(Gb31ShapeOf(Gb31Status::Die).keepsCollider);
    EXPECT_FALSE(Gb31ShapeOf(Gb31Status::Jump).looped);
    EXPECT_EQ(Gb31ShapeOf(Gb31Status::Crouch).offset, (Gb31Vec{0.05f, -0.79f}));
}

// A trap of interval 1 s touched by a character of three hearts, frame by frame.
TEST(Gb31RulesTest, TrapHurtsRespawnsAndStartsOver) {
    // The contact hurts at 0 s, is blocked at 1 s and hurts again at 2 s. The trap's interval
    // starts over even when the hurt is ignored, which is why the log has one "ignored" for each
    // shield and not one for each frame.
    Gb31Life life(3, "Spawn");
    Gb31Gate trap(1);
    std::vector<std::string> log;
    auto touch = [&](bool enter) {
        const bool hurt = enter ? trap.Enter() : trap.Stay();
        if (!hurt) return;
        const auto t = life.TakeDamage(1, Gb31Hurt::Normal, "Check1");
        log.push_back(t == Gb31Life::Taken::Ignored ? "ignored" : t == Gb31Life::Taken::Hurt ? "hurt" : "dead");
    };
    auto run = [&](int frames, bool touching) {
        for (int i = 0; i < frames; ++i) {
            trap.Advance(kGb31Dt);
            // The life advances before the contact is tried. On the frame where the shield ends,
            // the log therefore has "on " first and the hurt right after it.
            for (const auto& e : life.Advance(kGb31Dt))
                log.push_back((e.kind == Gb31Life::Event::Reborn     ? "reborn "
                               : e.kind == Gb31Life::Event::GameOver ? "over "
                                                                     : "on ") +
                              e.point);
            if (touching) touch(false);
        }
    };
    touch(true);  // hurts at once
    EXPECT_EQ(life.Health(), 2);
    EXPECT_TRUE(life.Dead());
    run(59, true);
    EXPECT_TRUE(life.Dead());
    run(1, true);  // 1 s later: back at the hazard's point; the lasting contact is blocked by the shield
    EXPECT_FALSE(life.Dead());
    EXPECT_EQ(life.Health(), 2);
    // One frame more than a second, so that rounding in the summed frame times cannot leave the
    // end of the shield just out of reach.
    run(61, true);  // 2 s after the hurt: damage on, the lasting contact hurts again
    EXPECT_EQ(life.Health(), 1);
    run(120, true);  // the last heart
    EXPECT_EQ(life.Health(), 0);
    // No contact this time, so nothing can take a heart from the full three before they are
    // checked.
    run(60, false);  // a start-over at the spawn with full hearts
    EXPECT_EQ(life.Health(), 3);
    const std::vector<std::string> want = {"hurt", "reborn Check1", "ignored", "on ",        "hurt",
                                           "reborn Check1", "ignored", "on ",    "dead",     "over Spawn",
                                           "reborn Spawn"};
    EXPECT_EQ(log, want);
}

TEST(Gb31RulesTest, ASecondHurtWithinTwoSecondsIsIgnored) {
    struct Case {
        float after;
        int health;
    };
    // The times stay 0.02 s clear of the 2 s limit because the summed steps of 0.01 are not exact.
    // At 1.5 s the character is already back but still shielded.
    const Case cases[] = {{0, 4}, {1.5f, 4}, {1.98f, 4}, {2.02f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        Gb31Life life(5, "Spawn");
        // The kind of hurt does not decide the outcome: even Gb31Hurt::Dead takes one heart of
        // five and reports Hurt, as hearts are left.
        ASSERT_EQ(life.TakeDamage(1, Gb31Hurt::Dead, "P"), Gb31Life::Taken::Hurt);
        for (float t = 0; t < c.after; t += 0.01f) life.Advance(0.01f);
        life.TakeDamage(1, Gb31Hurt::Normal, "P");
        EXPECT_EQ(life.Health(), c.health);
    }
    // A hit bigger than the health left is a start-over too; no hurt lands while dead at zero.
    Gb31Life life(2, "Spawn");
    EXPECT_EQ(life.TakeDamage(5, Gb31Hurt::Normal, "P"), Gb31Life::Taken::Dead);
    EXPECT_EQ(life.TakeDamage(1, Gb31Hurt::Normal, "P"), Gb31Life::Taken::Ignored);
    const auto events = life.Advance(1.0f);
    ASSERT_EQ(events.size(), 2u);
    // The start-over leads to "Spawn" and not to the hazard's point "P".
    EXPECT_EQ(events[0], (Gb31Life::Event{Gb31Life::Event::GameOver, "Spawn"}));
    EXPECT_EQ(life.Health(), 2);
    // After a start-over the character can be hurt at once, unlike after an ordinary rebirth,
    // which keeps the shield for another second.
    EXPECT_TRUE(life.CanBeHurt());
}

TEST(Gb31RulesTest, CameraFollowsInsideItsZone) {
    struct Case {
        std::vector<float> targets;
        float x;
    };
    // A target outside the zone is ignored, not clamped: after 5, a target of 30 leaves the camera
    // at 5 and does not pull it to 20. For following, the edge at 20 counts as outside.
    const Case cases[] = {
        {{5, 10}, 10}, {{5, 30, 40}, 5}, {{5, 20}, 5}, {{5, -1}, 5}, {{19.9f}, 19.9f},
    };
    for (const Case& c : cases) {
        Gb31Camera cam(0, 20, 0);
        for (float t : c.targets) cam.Follow(t);
        EXPECT_EQ(cam.X(), c.x);
    }
    // Starting at 7 makes a reset to 0 distinct from a camera that stayed where it was.
    Gb31Camera cam(0, 20, 7);
    EXPECT_EQ(cam.SetX(20), 20);  // the edge itself is inside for a jump
    EXPECT_EQ(cam.SetX(25), 0);   // a respawn point outside the zone puts it at 0
}

TEST(Gb31RulesTest, JawsMoveOutWaitBiteAndWait) {
    Gb31Jaws jaws({{0, 0}, {0, 3}, {}}, {{0, 0}, {0, -3}, {}}, 1, 3, 2);
    std::vector<float> bites;
    float t = 0;
    // A round takes 3 + 2 + 1 + 2 = 8 s, so 17 s hold the bites at 6 and 14 s and stop well before
    // a third at 22 s.
    for (int i = 0; i < 60 * 17; ++i) {
        t += kGb31Dt;
        if (jaws.Step(kGb31Dt)) bites.push_back(t);
        // Frame 210 is at about 3.5 s, inside the wait from 3 to 5 s. Biting is already true
        // there: it turns on once the jaws are out, before they start to close.
        if (i == 60 * 3 + 30) {
            EXPECT_NEAR(jaws.A().at.y, 3, 1e-5f);  // out, waiting
            EXPECT_TRUE(jaws.Biting());
        }
    }
    // Out 3 s, wait 2 s, bite 1 s (the sound), wait 2 s, out 3 s... the second bite at 14 s.
    ASSERT_EQ(bites.size(), 2u);
    EXPECT_NEAR(bites[0], 6, 0.05f);
    EXPECT_NEAR(bites[1], 14, 0.1f);
}

TEST(Gb31RulesTest, RidersAreCarriedAtThePlatformsSpeed) {
    // At speed 2 the 4 units take 2 s, so five seconds contain a turn at each end.
    Gb31Platform platform({0, 0}, {4, 0}, 2, true);
    Gb31Vec at{0, 0};
    float rider = 0, riderSpeed = 0;
    std::vector<float> turns;
    for (int i = 0; i < 60 * 5; ++i) {
        // Velocity is also what turns the platform round, so the direction has to be read before
        // the call to notice the change.
        const bool before = platform.ToEnd();
        const Gb31Vec v = platform.Velocity(at);
        if (platform.ToEnd() != before) turns.push_back(at.x);
        at.x += v.x * kGb31Dt;
        // Called after Velocity, so that it carries in the direction of this frame. In the other
        // order the rider would go the old way for a frame at a turn and drift off the platform's
        // place.
        const float carry = platform.Carry(kGb31Dt);
        rider += carry;
        riderSpeed = carry / kGb31Dt;
        // Never faster than the platform however long it rides.
        ASSERT_NEAR(std::abs(riderSpeed), 2, 1e-3f);
        ASSERT_NEAR(rider, at.x, 1e-3f);
    }
    ASSERT_EQ(turns.size(), 2u);
    // The turn comes on the first frame at or past an end, so the platform may overshoot by a part
    // of one step.
    EXPECT_GE(turns[0], 4);
    EXPECT_LE(turns[1], 0);
    // A vertical platform carries nothing: the collision pushes.
    Gb31Platform lift({0, 0}, {0, 4}, 2, false);
    EXPECT_EQ(lift.Velocity({0, 1}), (Gb31Vec{0, 2}));
    EXPECT_EQ(lift.Carry(kGb31Dt), 0);
}

TEST(Gb31RulesTest, PlantsChooseTheirAction) {
    struct Case {
        const char* name;
        Gb31Vec target;
        Gb31Plant spitter;
        Gb31Plant biter;
    };
    // Both ranges include their edge: 10 is still attacked. The spitter looks at the side as well
    // and gives up at 1.1 to the right, while the biter takes the bare distance and has no
    // defending state.
    const Case cases[] = {
        {"close on the left", {-3, 0}, Gb31Plant::Attack, Gb31Plant::Attack},
        {"at the range", {-10, 0}, Gb31Plant::Attack, Gb31Plant::Attack},
        {"listening", {-12, 0}, Gb31Plant::Defend, Gb31Plant::Idle},
        {"far", {-20, 0}, Gb31Plant::Idle, Gb31Plant::Idle},
        {"1 unit right still attacked", {1, 0}, Gb31Plant::Attack, Gb31Plant::Attack},
        {"past it by more than 1 unit", {1.1f, 0}, Gb31Plant::Idle, Gb31Plant::Attack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Gb31Spitter({0, 0}, c.target, 10, 15), c.spitter);
        const float d = std::abs(c.target.x);
        EXPECT_EQ(Gb31Biter(d, 10), c.biter);
    }
}

TEST(Gb31RulesTest, BubblesPassEachOtherAndVanishAfterAHit) {
    struct Case {
        const char* name;
        std::vector<bool> hits;  // true: another bubble
        float hitAt;
        float gone;  // seconds of life
    };
    // Another bubble leaves the life at 10 s. Any other hit ends it 0.15 s later, but not beyond
    // the full life: a hit at 9.95 s would give 10.1 s, and the bubble still goes at 10 s.
    const Case cases[] = {
        {"unhit", {}, 0, 10},
        {"through another bubble", {true}, 1, 10},
        {"stopped by the player", {true, false}, 2, 2.15f},
        {"a second hit changes nothing", {false, false}, 3, 3.15f},
        {"hit just before its end", {false}, 9.95f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gb31Bubble b(10);
        float t = 0;
        bool gone = false;
        while (!gone && t < 20) {
            // The window is narrower than the 0.01 s step, so the hits of a case land together on
            // one frame at most. The small margin below hitAt allows for rounding in t.
            if (!c.hits.empty() && t >= c.hitAt - 1e-4f && t < c.hitAt + 0.005f)
                for (bool other : c.hits) b.Hit(other);
            t += 0.01f;
            gone = b.Advance(0.01f);
        }
        EXPECT_NEAR(t, c.gone, 0.02f);
    }
}

TEST(Gb31RulesTest, DialogueTimeline) {
    Gb31Dialog dialog(10);
    EXPECT_TRUE(dialog.Advance(kGb31Dt, 0).empty());  // not entered
    dialog.Enter();
    // While the character is short of x = 10, a frame's cue list is exactly one Run. The loop
    // walks on by 0.1 and stops at the first frame that gives anything else.
    float x = 8;
    while (dialog.Advance(kGb31Dt, x) == std::vector<Gb31Dialog::Cue>{Gb31Dialog::Cue::Run}) x += 0.1f;
    EXPECT_GE(x, 10);
    EXPECT_TRUE(dialog.Playing());
    std::vector<std::pair<float, Gb31Dialog::Cue>> seen;
    // Time is counted from the frame on which the character arrived, not from Enter.
    float t = 0;
    // Eight seconds run 1.4 s past the last cue at 6.6 s, so the size check also shows that
    // nothing comes after Return.
    for (int i = 0; i < 60 * 8; ++i) {
        t += kGb31Dt;
        for (auto cue : dialog.Advance(kGb31Dt, x)) seen.push_back({t, cue});
    }
    using C = Gb31Dialog::Cue;
    const std::vector<std::pair<float, C>> want = {{1, C::Answer}, {1, C::Status}, {2, C::Bar1},
                                                   {3, C::Bar2},   {6, C::FadeOut}, {6.6f, C::Return}};
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(seen[i].second, want[i].second);
        EXPECT_NEAR(seen[i].first, want[i].first, 0.02f);
    }
}

}  // namespace
}  // namespace kesh::gb31
