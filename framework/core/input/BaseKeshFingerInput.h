#pragma once
// BaseKeshFingerInput: a finger source that owns the finger slots and their motion detectors and
// turns the platform's pointer state into raw finger phases. KeshMouseInput reads the three mouse
// buttons (and the first touch as the left one), KeshTouchInput the first five touch finger ids.

#include <array>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "framework/core/input/KeshFinger.h"
#include "framework/core/input/KeshFingerMotion.h"

namespace kesh {

class BaseKeshFingerInput {
public:
    virtual ~BaseKeshFingerInput() = default;

    // Builds the fingers and their motions, then runs OnInit.
    void Init();
    virtual void OnInit() {}
    virtual void OnPrevUpdate() {}
    virtual int MaxFingers() const = 0;
    virtual Vector2 GetFingerPosition(const KeshFinger& finger) = 0;
    virtual FingerPhase GetFingerPhase(const KeshFinger& finger) = 0;

    void CreateComponent(KeshFinger& finger);
    void InitComponent(KeshFGComponent& component) { component.Init(); }
    // Every finger's phase, then every finger's down/up events, both in index order.
    void UpdateFingers();
    void UpdateFinger(KeshFinger& finger);
    // OnPrevUpdate then UpdateFingers.
    void Update();
    // Null past the last slot.
    KeshFinger* GetFinger(int index) const;
    KeshFingerMotion* GetMotion(int index) const;

    std::vector<std::unique_ptr<KeshFinger>> fingers;

private:
    void OnFingerDown(KeshFinger* finger);
    void OnFingerUp(KeshFinger* finger);
    void PerFinger_OnMoveBegin(KeshFingerMotion* motion);
    void PerFinger_OnMove(KeshFingerMotion* motion);
    void PerFinger_OnMoveEnd(KeshFingerMotion* motion);

    std::vector<std::unique_ptr<KeshFingerMotion>> motions;
};

// Finger i is mouse button i (0 left, 1 right, 2 middle). On a desktop with a touch screen the
// first touch is finger 0 while the left button is neither held nor released this frame.
class KeshMouseInput : public BaseKeshFingerInput {
public:
    int MaxFingers() const override { return 3; }
    Vector2 GetFingerPosition(const KeshFinger& finger) override;
    FingerPhase GetFingerPhase(const KeshFinger& finger) override;

private:
    // The touch finger 0 follows this frame, or null.
    static const Touch* FirstTouch(const KeshFinger& finger);
};

// Finger i is the touch with finger id i; higher ids are ignored.
class KeshTouchInput : public BaseKeshFingerInput {
public:
    int MaxFingers() const override { return 5; }
    void OnInit() override;
    void OnPrevUpdate() override;
    Vector2 GetFingerPosition(const KeshFinger& finger) override;
    FingerPhase GetFingerPhase(const KeshFinger& finger) override;

    // Entry i: the index in this frame's touch list of the touch with finger id i, or -1.
    std::vector<int> finger2touchMap;
    Touch nullTouch;

private:
    const Touch& TouchOf(const KeshFinger& finger) const;
};

}  // namespace kesh
