/*
 * Runs a two-page book by pairing a small state machine with fades and timers. Each user action
 * first asks pages_ to start a step, then starts its tweens and hides both buttons; a timer later
 * calls Finish and shows the button that fits the page reached. Between those two moments pages_
 * is locked, so each started step needs its timer to fire.
 */
#include "game/minigames/skill/viewers/BookViewer.h"

#include "engine/tweenlib/Shortcuts.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/util/DOTimer.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh::viewers {

namespace tw = tweenlib;

void BookViewer::OnStart() {
    BaseObject::OnStart();
    SetButtons(false, false);
    if (pg) pg->alpha = 0;
    if (pg2) pg2->alpha = 0;
    OpenDiary();
}

bool BookViewer::Accepts() { return VellicorGameManager::Controllable(); }

void BookViewer::SetButtons(bool left, bool right) {
    if (leftBtn) leftBtn->SetActive(left);
    if (rightBtn) rightBtn->SetActive(right);
}

void BookViewer::Fade(CanvasGroup* group, float to, float seconds) {
    if (group) tw::DOFade(group, to, seconds);
}

void BookViewer::OpenDiary() {
    // Accepts is not asked here, since OnStart opens the book by itself, even while the game is
    // not controllable.
    if (!pages_.Open()) return;
    Fade(pg.get(), 1, fadeSeconds);
    DOTimer::Timer(fadeSeconds, this, [this] {
        pages_.Finish();
        SetButtons(false, true);
    });
}

void BookViewer::OnClickRight() {
    // Accepts must come first: TurnRight changes the state, and a click refused after it would
    // leave the pages locked with no timer to finish them.
    if (!Accepts() || !pages_.TurnRight()) return;
    Fade(pg.get(), 0, fadeSeconds);
    SetButtons(false, false);
    // A scale of -1 mirrors the leaf onto the other side. With the default times the turn ends at
    // 0.6 s, and only then does the second page start its 0.3 s fade, so the page is fully visible
    // at 0.9 s.
    if (leaf) tw::DOScaleX(leaf.get(), -1, turnSeconds);
    DOTimer::Timer(turnSeconds, this, [this] {
        pages_.Finish();
        Fade(pg2.get(), 1, fadeSeconds);
        SetButtons(true, false);
    });
}

void BookViewer::OnClickLeft() {
    if (!Accepts() || !pages_.TurnLeft()) return;
    Fade(pg2.get(), 0, fadeSeconds);
    SetButtons(false, false);
    if (leaf) tw::DOScaleX(leaf.get(), 1, turnSeconds);
    DOTimer::Timer(turnSeconds, this, [this] {
        pages_.Finish();
        Fade(pg.get(), 1, fadeSeconds);
        SetButtons(false, true);
    });
}

// The fade-only turn runs both fades at once and leaves the leaf alone, so it finishes after
// fadeSeconds instead of turnSeconds.
void BookViewer::OnClickRight02() {
    if (!Accepts() || !pages_.TurnRight()) return;
    Fade(pg.get(), 0, fadeSeconds);
    Fade(pg2.get(), 1, fadeSeconds);
    SetButtons(false, false);
    DOTimer::Timer(fadeSeconds, this, [this] {
        pages_.Finish();
        SetButtons(true, false);
    });
}

void BookViewer::OnClickLeft02() {
    if (!Accepts() || !pages_.TurnLeft()) return;
    Fade(pg2.get(), 0, fadeSeconds);
    Fade(pg.get(), 1, fadeSeconds);
    SetButtons(false, false);
    DOTimer::Timer(fadeSeconds, this, [this] {
        pages_.Finish();
        SetButtons(false, true);
    });
}

void BookViewer::CloseDiary() {
    if (!Accepts() || !pages_.Close()) return;
    // Either page may be the visible one, so both are sent to 0. By default they are gone at 0.2
    // s, while the shrinking book holds the window open until 0.5 s.
    Fade(pg.get(), 0, closeFadeSeconds);
    Fade(pg2.get(), 0, closeFadeSeconds);
    SetButtons(false, false);
    if (bookT) tw::DOScale(bookT.get(), 0.9f, closeSeconds);
    DOTimer::Timer(closeSeconds, this, [this] {
        pages_.Finish();
        // Closed by other means already: nothing to close.
        if (GUIControl::IsWindowShow(ScreenName::MiniGame)) GUIControl::CloseWindow(ScreenName::MiniGame);
    });
}

}  // namespace kesh::viewers

KESH_TYPE(kesh::viewers::BookViewer) {
    using T = kesh::viewers::BookViewer;
    KESH_FIELDS(T, pg, pg2, bookT, leaf, leftBtn, rightBtn, fadeSeconds, turnSeconds, closeFadeSeconds, closeSeconds);
    t.Method("OpenDiary", &T::OpenDiary);
    t.Method("OnClickRight", &T::OnClickRight);
    t.Method("OnClickLeft", &T::OnClickLeft);
    t.Method("OnClickRight02", &T::OnClickRight02);
    t.Method("OnClickLeft02", &T::OnClickLeft02);
    t.Method("CloseDiary", &T::CloseDiary);
}
