#pragma once
// DiaryGameControl: the room's diary in the mini-game window, with nothing to solve. The diary lies
// shut under its clasp: a click on it plays the lock until the clasp gives, and then opens it on
// the first page. The right button turns to the map page, the left one back, and the background
// (or its close button) shuts the diary and closes the window. The diary object plays each motion
// and keeps its own lock: a click while it plays starts nothing and leaves the pages as they are.
// Clicks count only while the game is controllable. It reports nothing: no Unlock, no status.
//
// DiaryClasp: the clasp of a diary whose lock is a puzzle played elsewhere. It gives (`canOpen`,
// read by the diary object) while the status it names holds, as read when it wakes.

#include "engine/ui/Canvas.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/skill/viewers/ViewerPages.h"
#include "game/world/status/StatusParam.h"

namespace kesh {
class ClickSpineDairyGMArea;
}

namespace kesh::viewers {

class DiaryGameControl : public BaseMiniGame {
    KESH_OBJECT(DiaryGameControl, BaseMiniGame)
public:
    Ptr<ClickSpineDairyGMArea> diaryGM;
    // Shown only while the second page is open.
    Ptr<GameObject> mapGetArea;
    Ptr<CanvasGroup> pageGroup;
    Ptr<CanvasGroup> pageGroup2;
    Ptr<GameObject> leftBtn;
    Ptr<GameObject> rightBtn;
    // Closes the diary; shown once it is open.
    Ptr<GameObject> bgClose;
    // The shut diary's click area, taken away as it opens.
    Ptr<GameObject> cover;
    // The open diary under the pages, shown while it opens and gone as it shuts, and its leaf,
    // which turns about the spine with each page turn.
    Ptr<CanvasGroup> spread;
    Ptr<Transform> leaf;
    float fadeSeconds = 0.3f;
    float closeFadeSeconds = 0.2f;
    float turnSeconds = 0.6f;

    void OnStart() override;

    // Bound to the template's buttons.
    void OnClickCover();
    void OpenDiary();
    void OnClickLock();
    void OnClickRight();
    void OnClickLeft();
    void CloseDiary();

    const ViewerPages& Pages() const { return pages_; }

private:
    // Controllable, and the diary object is there and idle.
    bool DiaryIdle() const;
    void SetButtons(bool left, bool right);
    static void Show(const Ptr<GameObject>& object, bool on);
    static void Fade(CanvasGroup* group, float to, float seconds);

    ViewerPages pages_;
};

class DiaryClasp : public MonoBehaviour {
    KESH_OBJECT(DiaryClasp, MonoBehaviour)
public:
    StatusParam openStatus;
    bool canOpen = false;

    void Awake() override;
};

}  // namespace kesh::viewers
