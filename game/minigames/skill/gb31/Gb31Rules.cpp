/*
 * Computes movement, health, hazard and dialogue state from plain numbers; the owning components
 * pass in frame time, positions and key states and apply what comes back. The classes share no
 * state with each other. Countdowns treat a remainder of 1e-5 as elapsed, because summed float
 * frame times seldom land exactly on zero. In Gb31Life and Gb31Gate a countdown of -1 means that
 * none is running.
 */
#include "game/minigames/skill/gb31/Gb31Rules.h"

#include <cmath>
#include <utility>

namespace kesh::gb31 {
namespace {

Gb31Key Gb31Or(const Gb31Key& a, const Gb31Key& b) {
    return {a.down || b.down, a.up || b.up, a.hold || b.hold};
}

float Gb31Length(Gb31Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Gb31Vec Gb31Towards(Gb31Vec from, Gb31Vec to, float step) {
    const Gb31Vec d{to.x - from.x, to.y - from.y};
    const float len = Gb31Length(d);
    // Returning the target itself prevents overshoot and leaves before a division by zero. From 0
    // to 2.5 with step 1 the positions are 1, 2 and 2.5.
    if (len <= step || len == 0.f) return to;
    return {from.x + d.x / len * step, from.y + d.y / len * step};
}

// A travel over `time` seconds; a time of zero or less makes it instant.
float Gb31Speed(Gb31Vec a, Gb31Vec b, float time) {
    // The huge speed for an instant travel makes the step of any ordinary frame longer than the
    // way, so Gb31Towards lands at once.
    const float len = Gb31Length({b.x - a.x, b.y - a.y});
    return time > 0 ? len / time : 1e30f;
}

bool Gb31Near(Gb31Vec a, Gb31Vec b) { return Gb31Length({b.x - a.x, b.y - a.y}) <= 1e-5f; }

// The dialogue's timeline, in seconds after the look-up.
struct Gb31DialogStep {
    float at;
    Gb31Dialog::Cue cue;
};
// Rows must stay in time order, since Advance stops at the first one not yet due. The times come
// to 1, 1, 2, 3, 6 and 6.6 s.
constexpr Gb31DialogStep kGb31Dialog[] = {
    {Gb31Dialog::ToDialog, Gb31Dialog::Cue::Answer},
    {Gb31Dialog::ToDialog, Gb31Dialog::Cue::Status},
    {Gb31Dialog::ToDialog + Gb31Dialog::ToBar1, Gb31Dialog::Cue::Bar1},
    {Gb31Dialog::ToDialog + Gb31Dialog::ToBar2, Gb31Dialog::Cue::Bar2},
    {Gb31Dialog::ToDialog + Gb31Dialog::ToBack, Gb31Dialog::Cue::FadeOut},
    {Gb31Dialog::ToDialog + Gb31Dialog::ToBack + Gb31Dialog::Fade, Gb31Dialog::Cue::Return},
};
// Must equal the number of rows above: it bounds the reads and also marks the end of the dialogue.
constexpr int kGb31DialogSteps = 6;

}  // namespace

float Gb31Axis(bool first, bool second) { return first ? -1.f : second ? 1.f : 0.f; }

void Gb31Input::Read(const Gb31Keys& keys, bool enabled) {
    if (!enabled) {
        horizontal = vertical = 0;
        return;
    }
    jump = Gb31Or(keys.jump, keys.jumpUi);
    crouch = Gb31Or(keys.crouch, keys.crouchUi);
    vertical = keys.vertical;
    // Left is tested first, so it wins when both on-screen buttons are held.
    if (keys.leftUi.down || keys.leftUi.hold) horizontal = -1;
    else if (keys.rightUi.down || keys.rightUi.hold) horizontal = 1;
    else horizontal = keys.horizontal;
}

Gb31Shape Gb31ShapeOf(Gb31Status status) {
    const Gb31Vec tallAt{0.05f, -0.16f}, tall{1.2f, 2.96f};
    // The low box keeps the feet in place: -0.16 - 2.96 / 2 and -0.79 - 1.7 / 2 both give a bottom
    // edge of -1.64.
    const Gb31Vec shortAt{0.05f, -0.79f}, low{1.2f, 1.7f};
    switch (status) {
    case Gb31Status::Jump: return {tallAt, tall, false, false};
    case Gb31Status::Crouch:
    case Gb31Status::CrouchRun:
    case Gb31Status::Falling: return {shortAt, low, true, false};
    case Gb31Status::Die: return {{}, {}, false, true};
    default: return {tallAt, tall, true, false};
    }
}

Gb31Mover::Frame Gb31Mover::Step(const Gb31Input& in, float dt, bool onGround, bool hasSeat, float velocityY) {
    Frame f;
    // Cleared on the ground and set again below while a jump rises, so in the air it tells a jump
    // from walking off an edge.
    if (onGround) jumpOnSky_ = false;
    sitting_ = hasSeat && !jumping_ && onGround;
    f.seated = sitting_;
    f.velocity.y = sitting_ ? 0.f : velocityY;

    // Speed depends on the status of the previous frame, because the new status is chosen at the
    // end from that speed.
    const Gb31Status last = status_;
    float v = in.horizontal * s_.vx * runFactor_;
    // Facing is set before the speed is cut, so a seated character can still turn without moving.
    if (v < 0) f.facing = -1;
    if (v > 0) f.facing = 1;
    if (last == Gb31Status::Die || last == Gb31Status::Sitting) v = 0;
    if (last == Gb31Status::Crouch || last == Gb31Status::CrouchRun) v *= 0.5f;
    f.velocity.x = v;

    if (in.jump.down && onGround) {
        timerY_ = 0;
        jumping_ = true;
    }
    // Holding the key prolongs the rise up to jumpTime. With 0.2 and frames of 0.06 s the timer
    // reads 0.06, 0.12, 0.18, then 0.24, which ends it on the fourth frame. Afterwards the body's
    // own vertical speed passes through.
    if (in.jump.hold && jumping_) {
        timerY_ += dt;
        jumping_ = timerY_ < s_.jumpTime;
    }
    if (in.jump.up) jumping_ = false;
    if (jumping_) {
        jumpOnSky_ = true;
        sitting_ = false;
        f.velocity.y = (last == Gb31Status::Die || last == Gb31Status::Crouch) ? 0.f : s_.vy;
    }

    // Later tests override earlier ones: death beats sitting, sitting beats being in the air, and
    // crouching only counts on the ground.
    Gb31Status s = Gb31Status::Idle;
    if (f.velocity.x != 0.f) s = Gb31Status::Run;
    if (!onGround) s = jumpOnSky_ ? Gb31Status::Jump : Gb31Status::Falling;
    else if (in.vertical == -1.f || in.crouch.down || in.crouch.hold)
        s = s == Gb31Status::Run ? Gb31Status::CrouchRun : Gb31Status::Crouch;
    if (sitting_) s = Gb31Status::Sitting;
    if (died_) s = Gb31Status::Die;
    status_ = f.status = s;
    return f;
}

Gb31Life::Taken Gb31Life::TakeDamage(int damage, Gb31Hurt type, const std::string& respawn) {
    (void)type;  // a normal hurt and a deadly one respawn alike
    if (!enabled_ || health_ <= 0) return Taken::Ignored;
    health_ -= damage;
    if (health_ <= 0) {
        // Losing the last health sends the character to the level's start point instead of the
        // hazard's respawn object.
        Die(start_, true);
        return Taken::Dead;
    }
    Die(respawn, false);
    return Taken::Hurt;
}

// Used for a survivable hurt as well as for death. Both clocks start together, so after a plain
// hurt damage returns one second after the rebirth.
void Gb31Life::Die(std::string point, bool gameOver) {
    resetPos_ = std::move(point);
    dead_ = true;
    enabled_ = false;
    gameOver_ = gameOver;
    respawn_ = RespawnDelay;
    shield_ = ShieldTime;
}

std::vector<Gb31Life::Event> Gb31Life::Advance(float dt) {
    std::vector<Event> out;
    if (respawn_ >= 0) {
        respawn_ -= dt;
        if (respawn_ <= 1e-5f) {
            respawn_ = -1;
            // Health is refilled only now; until then TakeDamage ignores hits. GameOver is queued
            // ahead of Reborn.
            if (gameOver_) {
                health_ = default_;
                enabled_ = true;
                out.push_back({Event::GameOver, resetPos_});
            }
            dead_ = false;
            out.push_back({Event::Reborn, resetPos_});
        }
    }
    // Checked after the respawn clock, which is shorter, so one long frame still yields Reborn
    // before DamageOn.
    if (shield_ >= 0) {
        shield_ -= dt;
        if (shield_ <= 1e-5f) {
            shield_ = -1;
            enabled_ = true;
            out.push_back({Event::DamageOn, {}});
        }
    }
    return out;
}

float Gb31Camera::Follow(float targetX) {
    // Outside the zone the camera holds its last x rather than clamping to the border: with a
    // maximum of 100, a target jumping from 99 to 101 leaves it at 99.
    if (targetX != x_ && targetX > min_ && targetX < max_) x_ = targetX;
    return x_;
}

float Gb31Camera::SetX(float x) {
    if (x < min_ || x > max_) x = 0;
    x_ = x;
    return x_;
}

bool Gb31Gate::Pause() {
    open_ = false;
    wait_ = interval_;
    return true;
}

bool Gb31Gate::Enter() {
    // Entering during a pause leaves the running wait alone, so repeated entries don't postpone
    // the next hurt from staying.
    if (open_) Pause();
    return true;
}

// Pause must run only when open; otherwise each contact frame would restart the wait and it would
// never end.
bool Gb31Gate::Stay() { return open_ && Pause(); }

void Gb31Gate::Advance(float dt) {
    if (wait_ < 0) return;
    wait_ -= dt;
    if (wait_ <= 1e-5f) {
        wait_ = -1;
        open_ = true;
    }
}

// Each part gets its own speed from its full distance, so both arrive together: 3 and 1.5 units in
// 3 s give 1 and 0.5 units per second.
Gb31Jaws::Gb31Jaws(Part a, Part b, float inTime, float outTime, float waitTime)
    : a_(a), b_(b),
      inA_(Gb31Speed(a.start, a.end, inTime)), inB_(Gb31Speed(b.start, b.end, inTime)),
      outA_(Gb31Speed(a.start, a.end, outTime)), outB_(Gb31Speed(b.start, b.end, outTime)),
      wait_(waitTime) {
    a_.at = a_.start;
    b_.at = b_.start;
}

bool Gb31Jaws::Step(float dt) {
    // The frame that ends the wait moves nothing; travel starts on the next one.
    if (busy_ > 0) {
        busy_ -= dt;
        if (busy_ <= 1e-5f) busy_ = 0;
        return false;
    }
    if (biting_) {
        a_.at = Gb31Towards(a_.at, a_.start, inA_ * dt);
        b_.at = Gb31Towards(b_.at, b_.start, inB_ * dt);
        // A part that arrives first rests at its target until the other is there too.
        if (Gb31Near(a_.at, a_.start) && Gb31Near(b_.at, b_.start)) {
            biting_ = false;
            busy_ = wait_;
            return true;
        }
        return false;
    }
    a_.at = Gb31Towards(a_.at, a_.end, outA_ * dt);
    b_.at = Gb31Towards(b_.at, b_.end, outB_ * dt);
    if (Gb31Near(a_.at, a_.end) && Gb31Near(b_.at, b_.end)) {
        biting_ = true;
        busy_ = wait_;
    }
    return false;
}

Gb31Vec Gb31Platform::Velocity(Gb31Vec at) {
    const float pos = horizontal_ ? at.x : at.y;
    const float lo = horizontal_ ? start_.x : start_.y;
    const float hi = horizontal_ ? end_.x : end_.y;
    // Expects start to lie below end on the moving axis. Testing the direction as well keeps an
    // overshoot from turning the platform twice.
    if (toEnd_ && pos >= hi) toEnd_ = false;
    else if (!toEnd_ && pos <= lo) toEnd_ = true;
    const float v = toEnd_ ? speed_ : -speed_;
    return horizontal_ ? Gb31Vec{v, 0} : Gb31Vec{0, v};
}

float Gb31Platform::Carry(float dt) const {
    if (!horizontal_) return 0;
    // Uses the direction Velocity last settled, so call Velocity first. Speed 2 over 0.02 s
    // carries a rider 0.04 units.
    return (toEnd_ ? speed_ : -speed_) * dt;
}

Gb31Plant Gb31Biter(float distance, float attackRange) {
    return distance <= attackRange ? Gb31Plant::Attack : Gb31Plant::Idle;
}

Gb31Plant Gb31Spitter(Gb31Vec self, Gb31Vec target, float attackRange, float listenRange) {
    // Comes before the range tests, so a target 2 units to the right is ignored however close.
    // With ranges 10 and 15, one 8 to the left is attacked and one 12 to the left gives Defend.
    if (target.x > self.x + 1) return Gb31Plant::Idle;
    const float d = Gb31Length({target.x - self.x, target.y - self.y});
    if (d <= attackRange) return Gb31Plant::Attack;
    if (d <= listenRange) return Gb31Plant::Defend;
    return Gb31Plant::Idle;
}

bool Gb31Bubble::Hit(bool otherIsBubble) {
    if (stopped_ || otherIsBubble) return false;
    stopped_ = true;
    // Only ever shortens the life: a bubble with 0.1 s left keeps 0.1 s.
    if (left_ > AfterHit) left_ = AfterHit;
    return true;
}

bool Gb31Bubble::Advance(float dt) {
    left_ -= dt;
    return left_ <= 1e-5f;
}

std::vector<Gb31Dialog::Cue> Gb31Dialog::Advance(float dt, float x) {
    if (!ready_ || done_) return {};
    if (!playing_) {
        // Run repeats every frame until the point is reached. The look-up frame adds no time, so
        // the timeline counts from the next frame.
        if (x < pointX_) return {Cue::Run};
        playing_ = true;
        clock_ = 0;
        return {Cue::LookUp};
    }
    clock_ += dt;
    std::vector<Cue> out;
    // A long frame delivers every cue it passed: a clock jumping from 0 to 2.5 gives Answer,
    // Status and Bar1 together.
    while (next_ < kGb31DialogSteps && clock_ >= kGb31Dialog[next_].at - 1e-4f)
        out.push_back(kGb31Dialog[next_++].cue);
    if (next_ == kGb31DialogSteps) done_ = true;
    return out;
}

}  // namespace kesh::gb31
