#pragma once
// BookViewer: a book of two pages in the mini-game window, with nothing to solve. It opens on the
// first page; the right button turns the leaf to the second page, the left one back (or, with the
// fade-only pair, the pages cross-fade); the close button shuts the book and then closes the
// window. While a turn, an opening or a close runs, every click is ignored. Clicks count only while
// the game is controllable. It reports nothing: no Unlock, no status.

#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/viewers/ViewerPages.h"

namespace kesh::viewers {

class BookViewer : public BaseObject {
    KESH_OBJECT(BookViewer, BaseObject)
public:
    Ptr<CanvasGroup> pg;
    Ptr<CanvasGroup> pg2;
    // The book, which shrinks a little as it closes, and its leaf, which turns about the spine.
    Ptr<Transform> bookT;
    Ptr<Transform> leaf;
    Ptr<GameObject> leftBtn;
    Ptr<GameObject> rightBtn;
    float fadeSeconds = 0.3f;
    float turnSeconds = 0.6f;
    float closeFadeSeconds = 0.2f;
    float closeSeconds = 0.5f;

    void OnStart() override;

    // Bound to the template's buttons.
    void OpenDiary();
    void OnClickRight();
    void OnClickLeft();
    void OnClickRight02();
    void OnClickLeft02();
    void CloseDiary();

    const ViewerPages& Pages() const { return pages_; }
    bool Lock() const { return pages_.Locked(); }

private:
    static bool Accepts();
    void SetButtons(bool left, bool right);
    void Fade(CanvasGroup* group, float to, float seconds);

    ViewerPages pages_;
};

}  // namespace kesh::viewers
