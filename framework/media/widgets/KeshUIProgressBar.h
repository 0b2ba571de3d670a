#pragma once
// KeshUIProgressBar: a value from 0 to 1, optionally shown in steps, that places a thumb inside
// the rectangle of its background's 2D box collider along one of four fill directions and runs
// onChange when the shown value changes.

#include <functional>

#include "engine/core/CallbackList.h"
#include "engine/core/RunState.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/media/widgets/KeshUIInput.h"
#include "framework/tween/shortcuts/IProgressBar.h"

namespace kesh {

enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class KeshUIProgressBar : public KeshUIInput, public IProgressBar {
    KESH_OBJECT(KeshUIProgressBar, KeshUIInput)
public:
    // The bar whose onChange list is running.
    static Ptr<KeshUIProgressBar>& current() { return Run().current; }

    std::function<void()> onDragFinished;
    int numberOfSteps = 0;
    Ptr<Transform> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    Ptr<GameObject> background;
    float currentValue = 1;
    CallbackList<> onChange;
    Ptr<BoxCollider2D> mCollider;
    Rect restricRect;
    Ptr<Camera> mCam;
    Ptr<Transform> mTrans;
    float nextPanTime = 0;

    // The shown value: with two or more steps, snapped to the nearest step (halves to even).
    float value() const override;
    void value(float v) { Set(v, true); }
    void Set(float val, bool notify = true) override;

    int CurrentStep() const { return GetStepByValue(numberOfSteps, value()); }
    void CurrentStep(int step);
    float StepPercent() const { return GetStepPercent(numberOfSteps); }
    static float GetStepPercent(int totalStep);
    int GetStepByValue(int totalStep) const { return GetStepByValue(totalStep, value()); }
    static int GetStepByValue(int totalStep, float curValue);
    float GetValueByStep(int step, int totalStep) const;

    bool isHorizontal() const;
    bool isInverted() const;

    Camera* cachedCamera();
    Transform* cachedTransform();
    // The background's box collider, found on first use; it is switched off then, since it only
    // bounds the thumb.
    BoxCollider2D* CurrentCollider();
    Transform* LimitTran() const;
    Rect GetLocalBound();
    Rect RestricRect() const { return restricRect; }
    void RestricRect(Rect r) { restricRect = r; }

    float ScreenToValue(Vector2 screenPoint);

    void OnStart() override;
    virtual void Upgrade() {}
    virtual void ForceUpdate();
    // Keys or pads: a stepped bar moves one step and waits 0.3 s before the next.
    virtual void OnPan(Vector2 delta);
    virtual float LocalToValue(Vector2 localPosition);

protected:
    void RunOnChange();
    void RunOnChangeAtStart();

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<KeshUIProgressBar> current;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::FillDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
