#pragma once
// Radio1929GPop: the radio's speech bubble. Shown at a point with a text id, it types the text
// over 2 s while the radio's figure talks, and ends by itself after 6 s; showing it again while it
// talks changes nothing. Any screen showing, a drag of the level strip or a change of year cuts
// it off at once. One copy per run, made from "UI/Radio1929G" under the front UI layer; every
// listener, routine and animation callback is dropped with it. Radio1929G is the room's opener.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RunState.h"
#include "engine/time/Routine.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"

namespace kesh {
class KeshScreen;
class ScrollRectOnCenter;
}  // namespace kesh

namespace kesh::popups {

class Radio1929GPop : public MonoBehaviour {
    KESH_OBJECT(Radio1929GPop, MonoBehaviour)
public:
    static constexpr const char* templatePath = "UI/Radio1929G";
    static constexpr float typeSeconds = 2, talkSeconds = 6;

    Ptr<Transform> bg;
    Ptr<Text> diaTMP;
    Ptr<SkeletonGraphic> newsT;
    std::string audioId;
    std::string diaStr;

    static Radio1929GPop* Instance() { return Run().instance.get(); }
    static Radio1929GPop* Show(Vector2 point, const std::string& textId);
    static void DestroyThis();

    void Init();
    void ShowDialog(Vector2 point);
    // The bubble's own end after its time.
    void EndDialog();
    // Cut off by the room (only while the bubble shows).
    void Hide();
    void CleanEvent();
    bool IsShowing() const { return isShowing_; }

    void OnDestroy() override { CleanEvent(); }

    struct RunData {
        Ptr<Radio1929GPop> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    void OnScreenShowing(KeshScreen* screen);
    void OnLevelChanged(const std::string& from, const std::string& to);
    Routine Talk();
    void StopRoutines();

    bool isShowing_ = false;
    bool hooked_ = false;
    Ptr<ScrollRectOnCenter> strip_;
    RoutineHandle typing_, timer_;
};

// The room's radio: a click shows the bubble with `dialogId` at the anchor (this object without one).
class Radio1929G : public MonoBehaviour {
    KESH_OBJECT(Radio1929G, MonoBehaviour)
public:
    Ptr<Transform> anchor;
    std::string dialogId;
    void OnClick();
};

}  // namespace kesh::popups
