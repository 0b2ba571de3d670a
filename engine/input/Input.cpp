/*
 * Input arrives in two steps: the Inject calls only append to a queue, and the start of the next
 * input frame replays that queue in order into the state that the getters read. The state
 * therefore stays the same for the whole frame, however many events come in meanwhile. Held
 * buttons and keys, the mouse position and live touches carry over between frames, while presses,
 * releases, scroll and typed text are cleared before each replay. All of it, the queue and the
 * window mapping included, sits in one object fetched from RunState.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/RunState.h"

namespace kesh {
namespace {

// One pending event of any kind. The point holds a position, or the delta for a scroll; code is
// the button, finger id or key code, depending on the kind.
struct Queued {
    enum Kind { Move, Button, Scroll, TouchEvent, Key, Text } kind = Move;
    Vector2 v;
    int code = 0;
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    std::string text;
};

struct InputState {
    std::vector<Queued> queue;
    // held lasts across frames; pressed and released mark changes within the current frame only,
    // so more than one of the three can be true at once.
    bool held[3] = {}, pressed[3] = {}, released[3] = {};
    Vector2 mouse, scroll;
    std::vector<Touch> touches;
    std::set<int> keysHeld, keysDown, keysUp;
    std::string typed;
    bool mouseUsed = false;
    Input::WindowMapping mapping;
};

InputState& S() { return RunState::Get<InputState>(); }

Queued Q(Queued::Kind kind, Vector2 v = {}) {
    Queued q;
    q.kind = kind;
    q.v = v;
    return q;
}

bool ValidButton(int b) { return b >= 0 && b < 3; }

// Applies one touch event to the entry with the same finger id. Events for a finger that has no
// entry are dropped unless they begin a touch.
void ApplyTouch(InputState& s, const Queued& q) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == q.code; });
    if (q.phase == TouchPhase::Began) {
        // A second Began for a finger that is still down is ignored, so the list holds at most one
        // entry per finger.
        if (it != s.touches.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled) return;
        if (it != s.touches.end()) s.touches.erase(it);
        s.touches.push_back(Touch{q.code, TouchPhase::Began, q.v, {}, 1});
        return;
    }
    if (it == s.touches.end()) return;
    // Deltas add up over the frame: from x 10, moves to 14 and then 20 give 4 + 6 = 10. This runs
    // before the phase check below, so a touch that has just begun also records its movement.
    it->deltaPosition += q.v - it->position;
    it->position = q.v;
    // A touch that began this frame keeps its Began phase until the next frame sees it move.
    if (q.phase == TouchPhase::Moved && it->phase == TouchPhase::Began) return;
    it->phase = q.phase;
}

}  // namespace

bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().pressed[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().released[b]; }
Vector2 Input::mousePosition() { return S().mouse; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::mouseUsed() { return S().mouseUsed; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so
    // compare with touchCount() first.
    if (index < 0 || index >= touchCount()) return {};
    return S().touches[static_cast<size_t>(index)];
}
// A reference to the live list: the next input frame erases and changes its entries, so copy what
// must outlast this frame.
const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetKey(KeyCode key) { return S().keysHeld.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(static_cast<int>(key)) > 0; }
// Mouse button presses count as keys here.
bool Input::anyKeyDown() { return !S().keysDown.empty() || S().pressed[0] || S().pressed[1] || S().pressed[2]; }
const std::string& Input::inputString() { return S().typed; }

void Input::InjectMouseMove(Vector2 position) { S().queue.push_back(Q(Queued::Move, position)); }
void Input::InjectMouseButton(int button, bool down) {
    // The replay indexes its button arrays with this code unchecked, so a button outside 0 to 2
    // must be stopped here. The SDL layer relies on it too, passing -1 for buttons it does not
    // map.
    if (!ValidButton(button)) return;
    Queued q = Q(Queued::Button);
    q.code = button;
    q.down = down;
    S().queue.push_back(q);
}
void Input::InjectScroll(Vector2 delta) { S().queue.push_back(Q(Queued::Scroll, delta)); }
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Queued q = Q(Queued::TouchEvent, position);
    q.code = fingerId;
    q.phase = phase;
    S().queue.push_back(q);
}
void Input::InjectKey(KeyCode key, bool down) {
    Queued q = Q(Queued::Key);
    q.code = static_cast<int>(key);
    q.down = down;
    S().queue.push_back(q);
}
void Input::InjectText(std::string_view utf8) {
    Queued q = Q(Queued::Text);
    q.text = std::string(utf8);
    S().queue.push_back(q);
}

// Clears the per-frame state first and replays the queue second; the other way round, this frame's
// presses would be wiped before a getter could see them.
void Input::Internal_BeginFrame() {
    InputState& s = S();
    for (int b = 0; b < 3; ++b) s.pressed[b] = s.released[b] = false;
    s.scroll = {};
    s.keysDown.clear();
    s.keysUp.clear();
    s.typed.clear();
    // Touches that ended last frame go; the rest rest until they move again.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Taking the queue out leaves an empty one for events that belong to the next frame. The clear
    // is needed because a moved-from vector has no guaranteed content.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (const Queued& q : queue) {
        // Nothing in the replay sets this back, so one mouse event marks the mouse as used for as
        // long as this state lives.
        if (q.kind == Queued::Move || q.kind == Queued::Button || q.kind == Queued::Scroll) s.mouseUsed = true;
        switch (q.kind) {
            case Queued::Move:
                s.mouse = q.v;
                break;
            case Queued::Button:
                // Only a change of state counts, so a repeated down is not a new press. Down, up,
                // down in one frame leaves pressed, released and held all true; down and up leaves
                // held false but still reports both edges.
                if (q.down && !s.held[q.code]) s.pressed[q.code] = true;
                if (!q.down && s.held[q.code]) s.released[q.code] = true;
                s.held[q.code] = q.down;
                break;
            case Queued::Scroll:
                // Several wheel events in one frame add up.
                s.scroll += q.v;
                break;
            case Queued::TouchEvent:
                ApplyTouch(s, q);
                break;
            case Queued::Key:
                // The tests read keysHeld before it is updated below; after the update each press
                // would look like a repeat.
                if (q.down && !s.keysHeld.count(q.code)) s.keysDown.insert(q.code);
                if (!q.down && s.keysHeld.count(q.code)) s.keysUp.insert(q.code);
                if (q.down)
                    s.keysHeld.insert(q.code);
                else
                    s.keysHeld.erase(q.code);
                break;
            case Queued::Text:
                s.typed += q.text;
                break;
        }
    }
}

// Part of the library's registration.
void RegisterInputRun() { RunState::Register<InputState>(); }

// An empty function brings back the plain scaling in WindowToScreen.
void Input::SetWindowMapping(WindowMapping mapping) { S().mapping = std::move(mapping); }

// Without a mapping, the point is scaled to the screen size and y is flipped, as window points run
// down and screen points run up. On a 1280 x 720 screen, (0.25, 0.25) becomes (320, 540).
Vector2 Input::WindowToScreen(Vector2 p) {
    if (const auto& mapping = S().mapping) return mapping(p);
    return {p.x * static_cast<float>(Screen::width()), (1 - p.y) * static_cast<float>(Screen::height())};
}

}  // namespace kesh
