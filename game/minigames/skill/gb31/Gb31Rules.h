#pragma once
// Gb31Rules: the side-scrolling platformer's rules without the engine. The input merge of keys and
// on-screen buttons, the character's jump, speed and status of a frame, the collider of each status,
// health with its respawn and start-over timeline, the camera's zone, the trap's pause between
// hurts, the jaws' cycle, the moving platform and its riders, the plants' choice of action, the
// bubble's life and the closing dialogue's timeline. Times are seconds, distances world units.

#include <string>
#include <vector>

namespace kesh::gb31 {

struct Gb31Vec {
    float x = 0, y = 0;
    bool operator==(const Gb31Vec&) const = default;
};

// Single bits, so a set of statuses fits one int.
enum class Gb31Status { None = 0, Idle = 2, Jump = 4, Run = 8, Crouch = 16, Sitting = 32, CrouchRun = 64, Falling = 128, Die = 256 };
enum class Gb31Hurt { Normal = 0, Dead = 1 };

struct Gb31Key {
    bool down = false, up = false, hold = false;
    bool operator==(const Gb31Key&) const = default;
};

// One frame of keys and on-screen buttons; axes are -1, 0 or +1.
struct Gb31Keys {
    Gb31Key jump, crouch;
    float horizontal = 0, vertical = 0;
    Gb31Key jumpUi, crouchUi, leftUi, rightUi;
};

// What the character reads this frame. A held on-screen direction overrides the keys; disabled
// input zeroes the axes and keeps the last key flags.
struct Gb31Input {
    Gb31Key jump, crouch;
    float horizontal = 0, vertical = 0;
    void Read(const Gb31Keys& keys, bool enabled);
};

// An axis of two keys: -1 while the first is held, else +1 while the second is, else 0.
float Gb31Axis(bool first, bool second);

struct Gb31Shape {
    Gb31Vec offset, size;
    bool looped = true;
    bool keepsCollider = false;  // the dying pose keeps the collider it had
};
Gb31Shape Gb31ShapeOf(Gb31Status status);

struct Gb31MoverSettings {
    float vx = 6, vy = 10;
    float jumpTime = 0.2f;
};

// The character's frame: seat, speed, jump and status. `Step` takes the ground test of this frame
// and the body's current vertical speed and gives the velocity to set.
class Gb31Mover {
public:
    explicit Gb31Mover(Gb31MoverSettings settings = {}) : s_(settings) {}

    struct Frame {
        Gb31Vec velocity;
        Gb31Status status = Gb31Status::Idle;
        bool seated = false;  // placed at the seat this frame
        int facing = 0;       // -1 left, +1 right, 0 unchanged
    };
    Frame Step(const Gb31Input& in, float dt, bool onGround, bool hasSeat, float velocityY);

    void SetDied(bool died) { died_ = died; runFactor_ = died ? 0.f : 1.f; }
    bool Died() const { return died_; }
    bool Jumping() const { return jumping_; }
    bool JumpOnSky() const { return jumpOnSky_; }
    Gb31Status Status() const { return status_; }
    float RunSpeed() const { return s_.vx; }

private:
    Gb31MoverSettings s_;
    Gb31Status status_ = Gb31Status::Idle;
    float timerY_ = 0, runFactor_ = 1;
    bool jumping_ = false, jumpOnSky_ = false, sitting_ = false, died_ = false;
};

// Health, the 2 s without damage after each hurt, the 1 s before a respawn and the start-over.
class Gb31Life {
public:
    static constexpr float RespawnDelay = 1;
    static constexpr float ShieldTime = 2;

    explicit Gb31Life(int health, std::string startPoint) : health_(health), default_(health), start_(std::move(startPoint)) {}

    enum class Taken { Ignored, Hurt, Dead };
    // A hurt of `damage` naming the respawn object `respawn`.
    Taken TakeDamage(int damage, Gb31Hurt type, const std::string& respawn);

    struct Event {
        enum Kind { DamageOn, Reborn, GameOver } kind;
        std::string point;  // where a reborn character is placed
        bool operator==(const Event&) const = default;
    };
    // Moves the clock on and gives the events due, in time order.
    std::vector<Event> Advance(float dt);

    int Health() const { return health_; }
    int DefaultHealth() const { return default_; }
    bool CanBeHurt() const { return enabled_; }
    bool Dead() const { return dead_; }

private:
    void Die(std::string point, bool gameOver);

    int health_, default_;
    std::string start_, resetPos_;
    bool enabled_ = true, dead_ = false, gameOver_ = false;
    float shield_ = -1, respawn_ = -1;
};

// The camera's follow of x inside the zone (min, max exclusive while following).
class Gb31Camera {
public:
    Gb31Camera(float minX, float maxX, float startX) : min_(minX), max_(maxX), x_(startX) {}
    float Follow(float targetX);
    // A jump to `x`; outside [min, max] it goes to 0.
    float SetX(float x);
    float X() const { return x_; }

private:
    float min_, max_, x_;
};

// A hazard's pause between hurts while a contact lasts.
class Gb31Gate {
public:
    explicit Gb31Gate(float interval = 1) : interval_(interval) {}
    bool Enter();  // always hurts; starts the pause when open
    bool Stay();   // hurts only when open, then pauses
    void Exit() { open_ = true; wait_ = -1; }
    void Advance(float dt);
    bool Open() const { return open_; }

private:
    bool Pause();
    float interval_;
    bool open_ = true;
    float wait_ = -1;
};

// Two jaw parts moving out, waiting, biting in, waiting, again.
class Gb31Jaws {
public:
    struct Part {
        Gb31Vec start, end, at;
    };
    Gb31Jaws(Part a, Part b, float inTime = 1, float outTime = 3, float waitTime = 2);
    // True on the frame the jaws close (the sound plays).
    bool Step(float dt);
    const Part& A() const { return a_; }
    const Part& B() const { return b_; }
    bool Biting() const { return biting_; }
    bool Busy() const { return busy_ > 0; }

private:
    Part a_, b_;
    float inA_, inB_, outA_, outB_, wait_;
    bool biting_ = false;
    float busy_ = 0;
};

// A platform between two points: horizontal on x, vertical on y.
class Gb31Platform {
public:
    Gb31Platform(Gb31Vec start, Gb31Vec end, float speed = 2, bool horizontal = true)
        : start_(start), end_(end), speed_(speed), horizontal_(horizontal) {}
    // The platform's velocity for this frame at position `at`.
    Gb31Vec Velocity(Gb31Vec at);
    // How far a rider standing on the platform is carried this step (x only, and only on a
    // horizontal platform): the platform's own move, never added up from frame to frame.
    float Carry(float dt) const;
    bool ToEnd() const { return toEnd_; }

private:
    Gb31Vec start_, end_;
    float speed_;
    bool horizontal_, toEnd_ = true;
};

enum class Gb31Plant { Idle, Attack, Defend };
// The close biter: attacks within range.
Gb31Plant Gb31Biter(float distance, float attackRange = 10);
// The spitter: lets the target pass once it is more than 1 unit to its right.
Gb31Plant Gb31Spitter(Gb31Vec self, Gb31Vec target, float attackRange = 10, float listenRange = 15);

// A spitter's bubble: flies on through other bubbles, stops on anything else and is gone 0.15 s
// later; an unhit bubble is gone after its life.
class Gb31Bubble {
public:
    static constexpr float AfterHit = 0.15f;
    explicit Gb31Bubble(float life = 10) : left_(life) {}
    // True when the hit stops the bubble (and damages what it hit).
    bool Hit(bool otherIsBubble);
    // True once the bubble is to be destroyed.
    bool Advance(float dt);
    bool Stopped() const { return stopped_; }

private:
    float left_;
    bool stopped_ = false;
};

// The closing dialogue: the character runs on to the point, looks up, and the timeline follows.
class Gb31Dialog {
public:
    static constexpr float ToDialog = 1, ToBar1 = 1, ToBar2 = 2, ToBack = 5, Fade = 0.6f;
    explicit Gb31Dialog(float pointX) : pointX_(pointX) {}

    enum class Cue { Run, LookUp, Answer, Bar1, Bar2, Status, FadeOut, Return };
    void Enter() { ready_ = true; }
    // The cues of this frame for a character at `x`, in order.
    std::vector<Cue> Advance(float dt, float x);
    bool Ready() const { return ready_; }
    bool Playing() const { return playing_; }

private:
    float pointX_;
    bool ready_ = false, playing_ = false, done_ = false;
    float clock_ = -1;  // seconds since the look-up
    int next_ = 0;      // next timeline step
};

}  // namespace kesh::gb31
