#pragma once
// Dialog1929BPop: the two-speaker dialogue of a room. A click on the room's speaker opens it; each
// click then shows the next bubble (speaker one, then speaker two, each typing its line) and the
// third ends it ("Dialog1929B" is posted). Any screen showing, a drag of the level strip or a
// change to another year hides it; a screen closing or the strip let go while its own room is
// current, or a change back to that room, shows it again from the first bubble. One copy per run,
// made from "UI/Dialog1929B" under the back UI layer; its listeners are dropped with it.
// Dialog1929B opens it from the room, DMgr1929B is the room's side of it and DPos1929B places an
// object at its corner of the screen.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/time/Routine.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/skill/popups/PopupRules.h"

namespace kesh {
class KeshScreen;
class ScrollRectOnCenter;
}  // namespace kesh

namespace kesh::popups {

class Dialog1929BPop : public MonoBehaviour {
    KESH_OBJECT(Dialog1929BPop, MonoBehaviour)
public:
    static constexpr const char* templatePath = "UI/Dialog1929B";
    static constexpr const char* endEvent = "Dialog1929B";
    static constexpr float typeSeconds = 0.4f;

    Ptr<GameObject> bg;
    Ptr<SkeletonGraphic> d1, d2;
    Ptr<GameObject> btn1, btn2;
    Ptr<Text> t1, t2;
    std::string act_1 = "act", loop_1 = "loop", act2_1 = "act2", emptyLoop_1 = "empty";
    std::string act_2 = "act", loop_2 = "loop", act2_2 = "act2", emptyLoop_2 = "empty";
    std::string audioId;
    std::string dialog1Id = "1929B_Note_5", dialog2Id = "1929B_Note_6";
    // The level whose room the dialogue belongs to.
    std::string homeLevel = "Level1929B";

    static Dialog1929BPop* Instance() { return Run().instance.get(); }
    // Makes and shows the copy; nothing at all once it exists.
    static Dialog1929BPop* Show();
    static void DestroyThis();

    void Init();
    void CleanEvent();
    // The room's speaker clicked: opens the dialogue unless it is open.
    void OnClick01();
    // The next bubble, or the end.
    void OnClick();
    void HideDialog();
    void BackDialog();

    const DialogueFlow& Flow() const { return flow_; }
    const std::string& Dialog1() const { return dialog1_; }
    const std::string& Dialog2() const { return dialog2_; }

    void OnDestroy() override { CleanEvent(); }

    struct RunData {
        Ptr<Dialog1929BPop> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    void OnScreenShowing(KeshScreen* screen);
    void OnScreenClosing(KeshScreen* screen);
    void OnScrollDragEnd();
    void OnLoaded(const std::string& from, const std::string& to);
    void ClearBubbles();
    bool AtHome() const;

    DialogueFlow flow_;
    std::string dialog1_, dialog2_;
    bool hooked_ = false;
    Ptr<ScrollRectOnCenter> strip_;
    RoutineHandle typing_;
};

// The room's speaker: shows the dialogue as the room starts, opens it on a click.
class Dialog1929B : public MonoBehaviour {
    KESH_OBJECT(Dialog1929B, MonoBehaviour)
public:
    void Start() override { ShowOnStart(); }
    void ShowOnStart();
    void OnClick();
};

// The room's side of the dialogue: a click sends the figure off (its area hides); when the
// dialogue ends or hides, the figure comes back.
class DMgr1929B : public MonoBehaviour {
    KESH_OBJECT(DMgr1929B, MonoBehaviour)
public:
    Ptr<GameObject> target, w1, area;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    bool IsOnOrigin() const { return isOnOrigin_; }

private:
    void OnDialogEnd();
    std::unique_ptr<SpineEntity> se_, seW_;
    bool isOnOrigin_ = true;
};

// Moves its object to the world point under the screen point (0.66 of the width, 0), 0.54 lower.
class DPos1929B : public MonoBehaviour {
    KESH_OBJECT(DPos1929B, MonoBehaviour)
public:
    void Start() override;
};

}  // namespace kesh::popups
