/*
 * Carries one mini-game from open to close inside a reusable window. OnShowIng clears what the
 * last open left, checks the arguments and sets up instance, status and listeners; OnClosing
 * undoes that setup, and OnClosed clears the instance away. In between, two events drive it: one
 * locks the window for the story, the other plays the unlock motion and schedules the prop. The
 * flags _refused and _playing record whether there is a setup to undo, and _isBusy lets one unlock
 * through until play mode returns.
 */
#include "game/minigames/frame/UI_MiniGameWindow.h"

#include "engine/core/Debug.h"
#include "engine/time/Timers.h"
#include "framework/core/assets/PrefabReaderController.h"
#include "framework/core/screens/DarkModal.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/DarkModalPro.h"
#include "game/screens/UI_Scroll.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh {

namespace {

template <class T>
const T* MiniGameArg(const ScreenArgs& args, size_t index) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a missing
    // argument and a mistyped one look the same to the caller.
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

void SetWindowStatus(const std::string& id, int value) {
    GameStatusExtension::SetStatus(StatusParam(SaveType::MiniGameWindow, id, std::to_string(value)));
}

// The reader of the key; one that sits on the window itself registers now if its start is still
// to come (the window's first show runs before it).
PrefabReaderController* ReaderFor(const std::string& key, GameObject* window) {
    if (PrefabReaderController* reader = PrefabReaderController::GetPrefabController(key)) return reader;
    for (PrefabReaderController* own : window->GetComponentsInChildren<PrefabReaderController>(true))
        if (own->key == key) own->Register();
    return PrefabReaderController::GetPrefabController(key);
}

}  // namespace

void UI_MiniGameWindow::OnShowIng(const ScreenArgs& args) {
    UI_FormWindow::OnShowIng(args);
    gameGo = {};
    miniGame = {};
    _id.clear();
    propID.clear();
    _isBusy = false;
    _closeable = true;
    _playing = false;
    // Assumed until the checks pass, so the early returns before it is cleared leave it set and
    // OnShowed closes the window.
    _refused = true;
    if (args.size() < 2) return;  // the base step has logged it
    const auto* type = MiniGameArg<std::string>(args, 0);
    const auto* id = MiniGameArg<std::string>(args, 1);
    if (!type || !id) {
        Debug::LogError("MiniGame: the open arguments are screen key, mini-game id, point and sound");
        return;
    }
    std::string why;
    if (!MiniGameCfg::CheckId(*id, &why)) {
        Debug::LogError("MiniGame: cannot open '" + *id + "': " + why);
        return;
    }
    _refused = false;
    // Comes before the status write, since it sets the _id used there.
    LoadWindow(*type, *id);
    SetWindowStatus(_id, 1);
    AddListener("OnMiniGameUnlock", &UI_MiniGameWindow::OnGameUnlock);
    AddListener("OnMGStoryModel", &UI_MiniGameWindow::InStoryModel);
    _playing = true;
    const auto* playAudio = MiniGameArg<bool>(args, 3);
    if (playAudio && *playAudio && !audioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(audioId);
}

void UI_MiniGameWindow::OnShowed() {
    UI_FormWindow::OnShowed();
    if (_refused) CloseScreen(false);
}

void UI_MiniGameWindow::LoadWindow(const std::string& type, const std::string& id) {
    gameGo = {};
    if (auto row = MiniGameCfg::Instance().GetData(id)) miniGame = *row;
    _id = id;
    std::optional<std::string> name = MiniGameCfg::TemplateName(id);
    if (!name) return;
    PrefabReaderController* reader = ReaderFor(type, gameObject());
    if (!reader) {
        Debug::LogError("MiniGame: no template reader " + type);
        return;
    }
    gameGo = Ptr<GameObject>(reader->GetPrefabInstance(*name, child ? child->transform() : transform()));
}

void UI_MiniGameWindow::OnClosing() {
    UI_FormWindow::OnClosing();
    // A refused open has recorded nothing, so it must not write status 2; the flag also stops a
    // second call from repeating the clean-up.
    if (!_playing) return;
    _playing = false;
    // A solve whose statuses are still waiting is written now, while the window still hears the
    // level's answer; every other timed call of the game ends here.
    if (gameGo) {
        for (BaseMiniGame* game : gameGo->GetComponentsInChildren<BaseMiniGame>(true))
            if (game->IsInvoking("AddStatus")) {
                // The timer is cancelled before the direct call, so the statuses are not written a
                // second time.
                game->CancelInvoke("AddStatus");
                game->AddStatus();
            }
    }
    if (gameGo)
        for (MonoBehaviour* part : gameGo->GetComponentsInChildren<MonoBehaviour>(true)) {
            // Has to follow the loop above: cancelled earlier, a waiting AddStatus would be lost.
            Timers::Cancel(part);
            part->StopAllCoroutines();
        }
    SetWindowStatus(_id, 2);
    PostEvent("OnBubbleBoxClosed");
    RemoveListener("OnMiniGameUnlock", &UI_MiniGameWindow::OnGameUnlock);
    RemoveListener("OnMGStoryModel", &UI_MiniGameWindow::InStoryModel);
    if (unlockMotion) {
        unlockMotion->Stop();
        // OnGameUnlock adds its handler again at each unlock, so handlers left here would pile up
        // over openings.
        unlockMotion->RemoveAllOnFinished();
    }
    // The reward of an unlock is handed out now rather than over a later opening.
    if (IsInvoking("AddProp")) {
        CancelInvoke("AddProp");
        AddProp();
    }
    // Releases the locks even when the window closes in the middle of story mode.
    InPlayModel();
    if (VellicorGameManager::currentGameMode() != GameModal::Play) VellicorGameManager::InPlayModel();
}

void UI_MiniGameWindow::OnClosed() {
    UI_FormWindow::OnClosed();
    ClearPrefabTrans();
    gameGo = {};
}

void UI_MiniGameWindow::OnBackScreenHandle() {
    if (_closeable) UI_FormWindow::OnBackScreenHandle();
}

void UI_MiniGameWindow::InStoryModel() {
    _closeable = false;
    // Before the lock: the switch ignores writes while the lock is on.
    DarkModalPro::CloseEnable(false);
    DarkModalPro::StroyLock() = true;
    if (UI_Scroll* strip = UI_Scroll::Instance()) strip->ScrollRaycasts(false);
    VellicorGameManager::miniGameUnlocking() = true;
}

void UI_MiniGameWindow::InPlayModel() {
    _isBusy = false;
    _closeable = true;
    // Lifted before the switch is turned on, since the switch ignores writes under the lock.
    DarkModalPro::StroyLock() = false;
    DarkModalPro::CloseEnable(true);
    if (UI_Scroll* strip = UI_Scroll::Instance()) strip->ScrollRaycasts(true);
    VellicorGameManager::miniGameUnlocking() = false;
    PostEvent("DiaryTipAdd");
}

void UI_MiniGameWindow::OnGameUnlock(std::string propId) {
    // A repeated announcement is dropped, so the motion and the prop are not started again.
    if (_isBusy) return;
    _isBusy = true;
    propID = std::move(propId);
    if (DarkModalPro* dark = DarkModalPro::darkModalController()) dark->TweenClose();
    PostEvent("OnBubbleBoxClosed");
    // Without an instance (a missing template) there is nothing to move; the reward still comes.
    if (unlockMotion && gameGo) {
        // The instance is new at each open, so the motion has to be pointed at it again.
        unlockMotion->ClearTweenTarget();
        unlockMotion->InitTarget(gameGo.get());
        unlockMotion->AddOnFinished(IMotion::FinishedHandle(this, &UI_MiniGameWindow::HideGame));
        unlockMotion->Play(true);
    }
    // Scheduled by name, which lets OnClosing find the waiting call and run it early.
    Invoke("AddProp", addPropDelay);
}

void UI_MiniGameWindow::AddProp() {
    if (propID.empty()) return;
    // Emptied before the prop window opens, so a further call finds no id and one unlock gives one
    // prop.
    std::string id = std::move(propID);
    propID.clear();
    VellicorKeshManager::ShowPropItemWindow(id, nullptr, false);
}

void UI_MiniGameWindow::HideGame() {
    // Hidden rather than destroyed, because OnClosing still walks the components of this object.
    if (gameGo) gameGo->SetActive(false);
}

}  // namespace kesh

KESH_TYPE(kesh::UI_MiniGameWindow) {
    using T = kesh::UI_MiniGameWindow;
    KESH_FIELDS(T, unlockMotion, audioId);
    t.Method("AddProp", &T::AddProp);
    t.Method("HideGame", &T::HideGame);
    t.Method("InStoryModel", &T::InStoryModel);
    t.Method("InPlayModel", &T::InPlayModel);
}
