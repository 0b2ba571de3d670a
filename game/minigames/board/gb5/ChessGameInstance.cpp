/*
 * Runs the turns of a reversi game between the player and the computer, with rules_ deciding and
 * the areas only showing. A legal click closes the player's turn by clearing inMyRound, and after
 * aiSeconds AIAction plays the answer and opens it again. Either side's move can end the game: a
 * win unlocks and shows the end tip, a loss leads to RePlay.
 */
#include "game/minigames/board/gb5/ChessGameInstance.h"

#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gb5/ChessArea.h"
#include "game/minigames/board/gb5/ChessTipManager.h"

namespace kesh::gb5 {

void ChessGameInstance::OnStart() {
    BaseMiniGame::OnStart();
    ReCreat();
}

ChessArea* ChessGameInstance::Area(ColRow c) const {
    for (const Ptr<ChessArea>& area : areas)
        if (area && area->Cell() == c) return area.get();
    return nullptr;
}

// Loads the rules and the pictures from each area's aType, which play does not change here, so
// every restart gives the same layout.
void ChessGameInstance::ReCreat() {
    rules_ = Gb5Rules();
    for (const Ptr<ChessArea>& area : areas) {
        if (!area) continue;
        rules_.Set(area->Cell(), area->aType);
        area->Show(area->aType, false);
    }
}

void ChessGameInstance::ShowMove(const Gb5Move& move) {
    // The colour is read back from the rules, so they must already hold the move when this is
    // called.
    const Gb5Color colour = rules_.At(move.at);
    if (ChessArea* area = Area(move.at)) area->Show(colour, true);
    for (ColRow t : move.turned)
        if (ChessArea* area = Area(t)) area->Show(colour, true);
    if (!chessAudioId.empty()) AudioSystem::PlayAudioWith(chessAudioId);
}

void ChessGameInstance::OnCellClick(ColRow c) {
    if (!inMyRound) return;
    const Gb5PlayerMove move = rules_.PlayerMove(c);
    if (!move.legal) return;
    inMyRound = false;
    ShowMove({c, move.turned});
    if (move.end == Gb5End::None)
        Invoke("AIAction", aiSeconds);
    else
        End(move.end);
}

void ChessGameInstance::AIAction() {
    // A restart during the wait gives the turn back to the player; a pending call that finds it so
    // does nothing.
    if (inMyRound) return;
    const Gb5Answer answer = rules_.ComputerAnswer();
    // One answer can hold several moves, shown together, with a skip tip for each pass by the
    // player.
    for (const Gb5Move& move : answer.moves) ShowMove(move);
    if (answer.end != Gb5End::None) End(answer.end);
    if (tipEffect) {
        for (int i = 0; i < answer.playerPasses; ++i) tipEffect->SkipTip();
        if (answer.computerPassed) tipEffect->AiSkipTip();
    }
    // After an end the turn stays closed; following a loss, RePlay opens it.
    if (answer.end == Gb5End::None) inMyRound = true;
}

void ChessGameInstance::End(Gb5End end) {
    // Any end other than Win takes the losing path.
    if (end == Gb5End::Win)
        OnGameClear();
    else
        OnGameLose();
}

void ChessGameInstance::OnGameClear() {
    Unlock();
    Invoke("UnlockGame", 1.f);
    if (tipEffect) tipEffect->WinTip();
}

void ChessGameInstance::OnGameLose() {
    if (tipEffect) tipEffect->LoseTip();
    Invoke("RePlay", replaySeconds);
}

void ChessGameInstance::UnlockGame() {
    if (!endTipGroup) return;
    endTipGroup->gameObject()->SetActive(true);
    // Set to 0 before the fade so the group appears gradually; HideEndTip later fades it out but
    // leaves it active.
    endTipGroup->alpha = 0;
    tweenlib::DOFade(endTipGroup.get(), 1.f, 0.3f);
    Invoke("HideEndTip", 6.f);
}

void ChessGameInstance::HideEndTip() {
    if (endTipGroup) tweenlib::DOFade(endTipGroup.get(), 0.f, 0.3f);
}

void ChessGameInstance::RePlay() {
    // Ignores a second restart while the punch runs. The board is already reset and open to clicks
    // by then, and without resetAnim the flag is never set.
    if (resetting_) return;
    ReCreat();
    inMyRound = true;
    if (!resetAnim) return;
    resetting_ = true;
    tweenlib::Tweens::Kill(resetAnim.get());
    resetAnim->SetLocalScale({1, 1, 1});
    tweenlib::DOPunchScale(resetAnim.get(), {0.06f, 0.06f, 0}, resetSeconds, 2)
        ->OnComplete([self = Ptr<ChessGameInstance>(this)] {
            if (self) self->resetting_ = false;
        });
}

}  // namespace kesh::gb5

// The method strings match those given to Invoke above, so rename both together.
KESH_TYPE(kesh::gb5::ChessGameInstance) {
    using T = kesh::gb5::ChessGameInstance;
    KESH_FIELDS(T, areas, tipEffect, resetAnim, endTipGroup, chessAudioId, aiSeconds, replaySeconds, resetSeconds);
    t.Method("AIAction", &T::AIAction);
    t.Method("UnlockGame", &T::UnlockGame);
    t.Method("HideEndTip", &T::HideEndTip);
    t.Method("RePlay", &T::RePlay);
}
