/*
 * Schedules the reversi tips by method name: a request queues an Index method, which sets the
 * label, fades the group in and queues the hiding. The names given to Invoke must match those
 * registered in the type block at the end.
 */
#include "game/minigames/board/gb5/ChessTipManager.h"

#include "engine/tweenlib/Shortcuts.h"

namespace kesh::gb5 {

void ChessTipManager::SkipTip() {
    if (!winOrLoseTipShowing) Invoke("SkipTipIndex", 0.5f);
}

void ChessTipManager::AiSkipTip() {
    if (!winOrLoseTipShowing) Invoke("AiSkipTipIndex", 0.5f);
}

void ChessTipManager::WinTip() { EndTip("WinTipIndex"); }

void ChessTipManager::LoseTip() { EndTip("LoseTipIndex"); }

void ChessTipManager::EndTip(const char* index) {
    Invoke(index, 0.5f);
    // Set at the request and not when the tip appears, so a pass tip asked for in between is
    // already refused.
    winOrLoseTipShowing = true;
    Invoke("SetWinOrLoseTip", 2.5f);
}

void ChessTipManager::Tip(const char* id) {
    shownTip = id;
    if (label) label->ChangeLocalization(id);
    if (tipGroup) tweenlib::DOFade(tipGroup.get(), 1.f, 0.3f);
    Invoke("HideTip", 2.f);
}

void ChessTipManager::HideTip() {
    if (!tipGroup) return;
    // Ends a fade still running, which would otherwise raise the alpha again.
    tweenlib::Tweens::Kill(tipGroup.get());
    tipGroup->alpha = 0;
}

}  // namespace kesh::gb5

KESH_TYPE(kesh::gb5::ChessTipManager) {
    using T = kesh::gb5::ChessTipManager;
    KESH_FIELDS(T, tipGroup, label);
    t.Method("SkipTipIndex", &T::SkipTipIndex);
    t.Method("AiSkipTipIndex", &T::AiSkipTipIndex);
    t.Method("WinTipIndex", &T::WinTipIndex);
    t.Method("LoseTipIndex", &T::LoseTipIndex);
    t.Method("HideTip", &T::HideTip);
    t.Method("SetWinOrLoseTip", &T::SetWinOrLoseTip);
}
