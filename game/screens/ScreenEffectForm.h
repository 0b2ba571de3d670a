#pragma once
// The load covers: a panel that covers the canvas while a scene loads and uncovers it after.
// A user runs the routine of OpenLoad, loads, then runs the routine of CompleteLoad; each steps
// once per frame by (frame time / duration), snaps to its end on arrival and then calls back.
// BlackenLoadEffect and WaveLoadEffect fade the panel's canvas group; MoveLoadEffect slides the
// panel in from the right and out to the left through its anchors.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class ScreenEffectForm : public BaseObject {
    KESH_OBJECT(ScreenEffectForm, BaseObject)
public:
    using Callback = std::function<void()>;

    // The panel; the object's own rectangle when unset.
    Ptr<RectTransform> rectTrans;

    // The panel, sized to the nearest parent canvas.
    RectTransform* GetRectTrans();
    // Covers the screen over `startTime` seconds.
    virtual Routine OpenLoad(float startTime, Callback callBack) = 0;
    // Uncovers it over `overTime` seconds.
    virtual Routine CompleteLoad(float overTime, Callback callBack) = 0;

    // Starts the cover routines on this object (they stop with it).
    void StartOpenLoad(float startTime, Callback callBack = nullptr) { StartCoroutine(OpenLoad(startTime, std::move(callBack))); }
    void StartCompleteLoad(float overTime, Callback callBack = nullptr) { StartCoroutine(CompleteLoad(overTime, std::move(callBack))); }
    // The entry points content binds to a control: the routines with no callback.
    void PlayOpenLoad(float startTime) { StartOpenLoad(startTime); }
    void PlayCompleteLoad(float overTime) { StartCompleteLoad(overTime); }

    void OnStart() override { GetRectTrans(); }
};

// Fades a panel's canvas group in and out.
class FadeLoadEffect : public ScreenEffectForm {
    KESH_OBJECT(FadeLoadEffect, ScreenEffectForm)
public:
    Ptr<CanvasGroup> canvasGroup;

    // The group; the object's own, added when it has none.
    CanvasGroup* GetCanvasGroup();
    Routine OpenLoad(float startTime, Callback callBack) override;
    Routine CompleteLoad(float overTime, Callback callBack) override;

private:
    Routine Fade(float from, float to, float duration, Callback callBack);
};

class BlackenLoadEffect : public FadeLoadEffect {
    KESH_OBJECT(BlackenLoadEffect, FadeLoadEffect)
};

class WaveLoadEffect : public FadeLoadEffect {
    KESH_OBJECT(WaveLoadEffect, FadeLoadEffect)
};

class MoveLoadEffect : public ScreenEffectForm {
    KESH_OBJECT(MoveLoadEffect, ScreenEffectForm)
public:
    Routine OpenLoad(float startTime, Callback callBack) override;
    Routine CompleteLoad(float overTime, Callback callBack) override;

private:
    Routine Slide(float fromX, float arriveX, float duration, Callback callBack);
};

}  // namespace kesh
