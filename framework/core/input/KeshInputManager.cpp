/*
 * Drives the finger layer from the frame hub: Init starts a source, Start registers
 * OnUpdateHandle, and each call of that polls the fingers and then lets the motions step. The
 * source's handlers call back through the Do...Event methods, which raise the public events if
 * anyone listens. The state sits in Run(), so the static methods share one source and one started
 * flag.
 */
#include "framework/core/input/KeshInputManager.h"

#include "engine/scene/Application.h"
#include "framework/core/app/KeshFrameManager.h"

namespace kesh {

namespace {
// Start and Destroy both build their action here, so the one removed names the same function as
// the one added.
KeshFrameManager::Action PollHandle() { return KeshFrameManager::Action(&KeshInputManager::OnUpdateHandle); }

template <class E, class... Args>
void RaiseIfHandled(const E& e, Args... args) {
    if (!e.IsEmpty()) e.Invoke(args...);
}
}  // namespace

void KeshInputManager::Init() {
    if (isInited()) return;
    InitInput();
}

void KeshInputManager::Init(std::unique_ptr<BaseKeshFingerInput> source) {
    if (isInited() || !source) return;
    Start(std::move(source));
}

void KeshInputManager::InitInput() {
    if (Application::isMobilePlatform())
        Start(std::make_unique<KeshTouchInput>());
    else
        Start(std::make_unique<KeshMouseInput>());
}

void KeshInputManager::Start(std::unique_ptr<BaseKeshFingerInput> source) {
    isInited() = true;
    // A start after Destroy keeps the first source: its motions are still hooked to OnFingersUpdated.
    if (!currentInput()) {
        // A source handed over while one exists is discarded when Start returns.
        currentInput() = std::move(source);
        currentInput()->Init();
    }
    KeshFrameManager::AddFrameUpdate(PollHandle());
}

void KeshInputManager::Destroy() {
    if (!isInited()) return;
    isInited() = false;
    if (KeshFrameManager::Instance()) KeshFrameManager::RemoveFrameUpdate(PollHandle());
}

void KeshInputManager::OnUpdateHandle() {
    if (currentInput()) {
        // Must precede UpdateFingers: the touch source rebuilds its id map here, and the phases
        // are looked up through it.
        currentInput()->OnPrevUpdate();
        currentInput()->UpdateFingers();
    }
    // Raised last, so the motions read this frame's phases and positions.
    RaiseIfHandled(OnFingersUpdated());
}

void KeshInputManager::DoFingerDownEvent(int fingerIndex, Vector2 fingerPos) { RaiseIfHandled(OnFingerDown(), fingerIndex, fingerPos); }
void KeshInputManager::DoFingerUpEvent(int fingerIndex, Vector2 fingerPos) { RaiseIfHandled(OnFingerUp(), fingerIndex, fingerPos); }
void KeshInputManager::DoFingerTapEvent(int fingerIndex, Vector2 fingerPos, int tapCount) {
    RaiseIfHandled(OnFingerTap(), fingerIndex, fingerPos, tapCount);
}
void KeshInputManager::DoFingerMoveBeginEvent(int fingerIndex, Vector2 fingerPos) {
    RaiseIfHandled(OnFingerMoveBegin(), fingerIndex, fingerPos);
}
void KeshInputManager::DoFingerMoveEvent(int fingerIndex, Vector2 fingerPos) { RaiseIfHandled(OnFingerMove(), fingerIndex, fingerPos); }
void KeshInputManager::DoFingerMoveEndEvent(int fingerIndex, Vector2 fingerPos) { RaiseIfHandled(OnFingerMoveEnd(), fingerIndex, fingerPos); }

}  // namespace kesh
