/*
 * Turns polled mouse or touch state into finger phases and passes the results on as
 * KeshInputManager events. Init builds one finger and one motion per slot; each frame OnPrevUpdate
 * refreshes the source, UpdateFingers feeds the phases to the fingers, and their OnDown and OnUp
 * handlers publish down, up and tap. The motions step later, when the manager raises
 * OnFingersUpdated, so move events follow the down and up events of the same frame.
 */
#include "framework/core/input/BaseKeshFingerInput.h"

#include "engine/time/Time.h"
#include "framework/core/input/KeshInputManager.h"

namespace kesh {

namespace {
// A press this long or shorter is a tap; the small margin absorbs the float rounding of the clock.
constexpr float TapTime = 0.25f;
constexpr float TapTimeMargin = 1e-4f;
}  // namespace

void BaseKeshFingerInput::Init() {
    int count = MaxFingers();
    fingers.clear();
    motions.clear();
    fingers.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto finger = std::make_unique<KeshFinger>(i);
        finger->OnDown.Add(KeshFinger::OnFingerEvent(this, &BaseKeshFingerInput::OnFingerDown));
        finger->OnUp.Add(KeshFinger::OnFingerEvent(this, &BaseKeshFingerInput::OnFingerUp));
        fingers.push_back(std::move(finger));
        CreateComponent(*fingers.back());
    }
    OnInit();
}

void BaseKeshFingerInput::CreateComponent(KeshFinger& finger) {
    auto motion = std::make_unique<KeshFingerMotion>();
    motion->Finger(&finger);
    using Handler = KeshFingerMotion::EventDelegate;
    motion->OnMoveBegin.Add(Handler(this, &BaseKeshFingerInput::PerFinger_OnMoveBegin));
    motion->OnMove.Add(Handler(this, &BaseKeshFingerInput::PerFinger_OnMove));
    motion->OnMoveEnd.Add(Handler(this, &BaseKeshFingerInput::PerFinger_OnMoveEnd));
    // Hooks the motion to OnFingersUpdated by pointer, so the motion must live as long as that
    // event is raised.
    InitComponent(*motion);
    motions.push_back(std::move(motion));
}

void BaseKeshFingerInput::UpdateFingers() {
    for (auto& finger : fingers) UpdateFinger(*finger);
    // A second pass, so that a down or up handler of finger 0 already sees this frame's state of
    // finger 2.
    for (auto& finger : fingers) finger->PostUpdate();
}

void BaseKeshFingerInput::UpdateFinger(KeshFinger& finger) {
    FingerPhase phase = GetFingerPhase(finger);
    // The zero position is never stored: UpdatePhase does not move the finger for None.
    if (phase == FingerPhase::None)
        finger.UpdatePhase(FingerPhase::None, Vector2{});
    else
        finger.UpdatePhase(phase, GetFingerPosition(finger));
}

void BaseKeshFingerInput::Update() {
    OnPrevUpdate();
    UpdateFingers();
}

KeshFinger* BaseKeshFingerInput::GetFinger(int index) const {
    if (index < 0 || index >= static_cast<int>(fingers.size())) return nullptr;
    return fingers[static_cast<size_t>(index)].get();
}

KeshFingerMotion* BaseKeshFingerInput::GetMotion(int index) const {
    if (index < 0 || index >= static_cast<int>(motions.size())) return nullptr;
    return motions[static_cast<size_t>(index)].get();
}

void BaseKeshFingerInput::OnFingerDown(KeshFinger* finger) { KeshInputManager::DoFingerDownEvent(finger->Index(), finger->Position()); }

void BaseKeshFingerInput::OnFingerUp(KeshFinger* finger) {
    KeshInputManager::DoFingerUpEvent(finger->Index(), finger->Position());
    // The up event has gone out before the tap. A press at 10.0 s released at 10.2 s gives both,
    // one released at 10.5 s only the up.
    if (Time::time() - finger->StarTime() <= TapTime + TapTimeMargin)
        KeshInputManager::DoFingerTapEvent(finger->Index(), finger->Position(), 1);
}

void BaseKeshFingerInput::PerFinger_OnMoveBegin(KeshFingerMotion* motion) {
    // Reports the anchor, not the current position: a finger pressed at x 100 and next seen at 106
    // begins its move at 100, and OnMove then gives 106 in the same frame.
    KeshInputManager::DoFingerMoveBeginEvent(motion->Finger()->Index(), motion->AnchorPos());
}

void BaseKeshFingerInput::PerFinger_OnMove(KeshFingerMotion* motion) {
    KeshInputManager::DoFingerMoveEvent(motion->Finger()->Index(), motion->Finger()->Position());
}

void BaseKeshFingerInput::PerFinger_OnMoveEnd(KeshFingerMotion* motion) {
    KeshInputManager::DoFingerMoveEndEvent(motion->Finger()->Index(), motion->Finger()->Position());
}

// ---- mouse ----------------------------------------------------------------------------------------

namespace {

FingerPhase PhaseOfTouch(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return FingerPhase::Began;
        case TouchPhase::Moved:
            return FingerPhase::Moved;
        case TouchPhase::Stationary:
            return FingerPhase::Stationary;
        // A cancelled touch counts as a release, so the finger does not stay down.
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            return FingerPhase::Ended;
    }
    return FingerPhase::None;
}

}  // namespace

const Touch* KeshMouseInput::FirstTouch(const KeshFinger& finger) {
    // The release frame is left to the mouse too, so that a press made with the button also gets
    // its Ended from it.
    if (finger.Index() != 0 || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) return nullptr;
    const std::vector<Touch>& touches = Input::touches();
    return touches.empty() ? nullptr : &touches.front();
}

Vector2 KeshMouseInput::GetFingerPosition(const KeshFinger& finger) {
    if (const Touch* touch = FirstTouch(finger)) return touch->position;
    return Input::mousePosition();
}

FingerPhase KeshMouseInput::GetFingerPhase(const KeshFinger& finger) {
    if (const Touch* touch = FirstTouch(finger)) return PhaseOfTouch(touch->phase);
    int button = finger.Index();
    if (Input::GetMouseButton(button)) {
        if (Input::GetMouseButtonDown(button)) return FingerPhase::Began;
        // Compared with the position stored last frame, which is updated on Stationary as well: a
        // step of (0.6, 0.6) has a squared length of 0.72 and stands, a step of (1, 0) moves.
        Vector2 travel = Input::mousePosition() - finger.Position();
        return travel.SqrMagnitude() >= 1.f ? FingerPhase::Moved : FingerPhase::Stationary;
    }
    return Input::GetMouseButtonUp(button) ? FingerPhase::Ended : FingerPhase::None;
}

// ---- touch ----------------------------------------------------------------------------------------

void KeshTouchInput::OnInit() { finger2touchMap.assign(static_cast<size_t>(MaxFingers()), -1); }

void KeshTouchInput::OnPrevUpdate() {
    // Rebuilt every frame because the entries are indices into that frame's list. Touches with ids
    // 3 and 0, in that order, give entry 3 the value 0 and entry 0 the value 1; the rest stay -1.
    for (int& entry : finger2touchMap) entry = -1;
    const std::vector<Touch>& touches = Input::touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        int id = touches[i].fingerId;
        if (id >= 0 && id < static_cast<int>(finger2touchMap.size())) finger2touchMap[static_cast<size_t>(id)] = static_cast<int>(i);
    }
}

const Touch& KeshTouchInput::TouchOf(const KeshFinger& finger) const {
    int id = finger.Index();
    if (id < 0 || id >= static_cast<int>(finger2touchMap.size())) return nullTouch;
    int slot = finger2touchMap[static_cast<size_t>(id)];
    const std::vector<Touch>& touches = Input::touches();
    if (slot < 0 || slot >= static_cast<int>(touches.size())) return nullTouch;
    return touches[static_cast<size_t>(slot)];
}

Vector2 KeshTouchInput::GetFingerPosition(const KeshFinger& finger) { return TouchOf(finger).position; }

FingerPhase KeshTouchInput::GetFingerPhase(const KeshFinger& finger) {
    const Touch& touch = TouchOf(finger);
    // Compared by address, since nullTouch stands for no touch and its phase must not be read as a
    // real one.
    if (&touch == &nullTouch) return FingerPhase::None;
    return PhaseOfTouch(touch.phase);
}

}  // namespace kesh
