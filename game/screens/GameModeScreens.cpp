/*
 * Lets the lower game layers drive screens without depending on them. Two adapters implement the
 * interfaces those layers know and pass each call on to the screen concerned. BindScreenServices
 * hands both to WorldServices, which takes ownership, and binds the manager and the tool box too.
 * A run state repeats the binding at every engine start, once RegisterScreenServicesRun has
 * registered it.
 */
#include "game/screens/GameModeScreens.h"

#include <memory>
#include <utility>

#include "engine/input/Cursor.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "game/progression/Flows.h"
#include "game/screens/AchievementPop.h"
#include "game/screens/AlertWindow.h"
#include "game/screens/DarkModalPro.h"
#include "game/screens/FilmCurtain.h"
#include "game/screens/GuidingPop.h"
#include "game/screens/LevelPopups.h"
#include "game/screens/LoadingTip.h"
#include "game/screens/PropItems.h"
#include "game/screens/SceneTool.h"
#include "game/screens/UI_GameView.h"
#include "game/screens/UI_HintForm.h"
#include "game/screens/UI_Scroll.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/WorldServices.h"
#include "kits/service/Visitor.h"

namespace kesh {

namespace {

// Holds no state of its own; each call looks up the current screen, so one that does not exist yet
// is simply skipped.
class GameModeScreens : public IGameModeScreens {
public:
    // Story: clicks stop closing, then the lock holds that. Play: the lock lifts first, or the
    // close switch would be ignored.
    void DarkModal(bool stroyLock, bool closeEnable) override {
        if (stroyLock) {
            DarkModalPro::CloseEnable(closeEnable);
            DarkModalPro::StroyLock() = true;
        } else {
            DarkModalPro::StroyLock() = false;
            DarkModalPro::CloseEnable(closeEnable);
        }
    }
    void ScrollRaycasts(bool raycasts) override {
        if (UI_Scroll* strip = UI_Scroll::Instance()) strip->ScrollRaycasts(raycasts);
    }
    // The leading :: is needed because this method's name hides the class of the same name. The
    // Cursor method below does the same.
    void FilmCurtain(bool open, std::function<void()> done) override { ::kesh::FilmCurtain::Move(open, 0.4f, std::move(done)); }
    void PropBar(bool open) override {
        UI_PropItemManager* bar = UI_PropItemManager::Current();
        if (!bar) return;
        if (open)
            bar->OpenGroup();
        else
            bar->CloseGroup();
    }
    void GameView(bool open) override {
        UI_GameView* view = UI_GameView::gameViewController();
        if (!view) return;
        if (open)
            view->OpenGroup();
        else
            view->CloseGroup();
    }
    // Story keeps the pointer in the window, its visibility as it was; play shows and frees it.
    void Cursor(bool locked) override {
        // The early return leaves visibility untouched when locking.
        if (locked) {
            ::kesh::Cursor::lockState(CursorLockMode::Locked);
            return;
        }
        ::kesh::Cursor::visible(true);
        ::kesh::Cursor::lockState(CursorLockMode::None);
    }
};

class GameScreens : public IGameScreens {
public:
    void OnGameStart() override { AchievementListener().Init(); }
    // Closes both hint forms, the guide, the bubble tip and the level popups together, so a new
    // hint view must be added here to be cleaned up as well.
    void CleanHintViews() override {
        UI_HintForm01::DestroyThis();
        UI_HintForm02::DestroyThis();
        GuidingPop::DestroyThis();
        BubbleTipPop::DestroyThis();
        LevelPopups::DestroyAll();
    }
    void LoadingOpen(float seconds, std::function<void()> next) override { LoadingTip::Open(seconds, std::move(next)); }
    void LoadingClose(float seconds) override { LoadingTip::Close(seconds); }
    // Puts the missing item's name in place of the first {0}: "No {0}" with "map" becomes "No
    // map". Without a translation the key itself is shown, and a text lacking {0} is shown
    // unchanged.
    void ContentMissing(const std::string& what) override {
        std::string text = LocalizationManager::GetLocalization("UI_ContentMissing").value_or("UI_ContentMissing");
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, what);
        // The callback changes the visitor's flow to FlowMenu, leading the player out of the
        // content that could not be loaded.
        AlertWindow::Show(text, AlertButtonType::confirm, nullptr, nullptr, [] { Visitor::Flow().Change<FlowMenu>(); });
    }
};

}  // namespace

void BindGameModeScreens() { WorldServices::BindModeScreens(std::make_unique<GameModeScreens>()); }

// Includes the game mode's binding, so callers need just one of the two functions.
void BindScreenServices() {
    BindGameModeScreens();
    WorldServices::BindScreens(std::make_unique<GameScreens>());
    VellicorKeshManager::Internal_BindWorld();
    SceneTool::Internal_BindWorld();
}

namespace {
// Made at every engine start after the lower layers' state: binds the layer's services into them
// for the run.
struct ScreenServicesState {
    // The work is done by construction alone; the state holds no data.
    ScreenServicesState() { BindScreenServices(); }
};
}  // namespace

void RegisterScreenServicesRun() { RunState::Register<ScreenServicesState>(); }

}  // namespace kesh
