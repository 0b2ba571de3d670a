/*
 * Opens the mini-game window on a click, after the base area's own click handling.
 */
#include "game/minigames/frame/MiniGameArea.h"

#include "framework/media/audio/AudioSystem.h"
#include "game/screens/VellicorKeshManager.h"

namespace kesh {

void MiniGameArea::OnClickHandle(PointerEventData& e) {
    BaseArea::OnClickHandle(e);
    ShowMiniGame();
    if (useNewAudio)
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(au_open);
}

// Also callable by name without a click; au_open is then not played, since that sound belongs to
// the click handler.
void MiniGameArea::ShowMiniGame() { VellicorKeshManager::ShowMiniGameWindow(miniGameID, Target(), isUI, playAudio); }

}  // namespace kesh

KESH_TYPE(kesh::MiniGameArea) {
    using T = kesh::MiniGameArea;
    KESH_FIELDS(T, miniGameID, playAudio, useNewAudio, au_open);
    t.Method("ShowMiniGame", &T::ShowMiniGame);
}
