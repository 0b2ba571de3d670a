/*
 * Runs the coin's character switch and the step to the next chapter, from the tap to the end of
 * the scene load. Both ask RequestScene first, and only an accepted request goes on to
 * StartSwitch, which prepares the loading overlay and the work done on completion. Lock is taken
 * before the request and released after the load, or at once on a refusal, so a second tap in
 * between is ignored. ChangePlayer takes the same path without the lock.
 */
#include "game/screens/UI_Coin.h"

#include <algorithm>

#include "engine/time/Routine.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/levels/KeshSceneManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/progression/ChapterLevel.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/LoadingTip.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/PlayerData.h"

namespace kesh {

namespace {

// Years in which the character cannot change.
bool IsFixedYear(const std::string& levelName) { return levelName == "Level1930.08G" || levelName == "Level1965G"; }

void PlayCoinSound(const std::string& id) {
    if (id.empty()) return;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(id);
}

}  // namespace

// The constructor and destructor are defined here because the header only declares SpineEntity,
// and the unique_ptr needs the full type to delete it.
UI_Coin::UI_Coin() = default;
UI_Coin::~UI_Coin() = default;

Gender UI_Coin::StoredGender() {
    const LeveData* data = WindowsLevelManager::Instance().Data();
    return data ? data->gender : Gender::boy;
}

std::string UI_Coin::CurrentChapterId() { return KeshSceneManager::ExchangeLevelName(KeshSceneManager::CurrentSceneName()); }

// The newest coin replaces any earlier one as the shared instance. The skeleton wrapper is created
// here so that OnStart can already play on it.
void UI_Coin::OnAwake() {
    BaseObject::OnAwake();
    Run().instance = Ptr<UI_Coin>(this);
    WorldServices::BindCoin(Ptr<Component>(this));
    _spineEntity = std::make_unique<SpineEntity>(target ? static_cast<Component*>(target.get()) : transform());
}

void UI_Coin::OnStart() {
    BaseObject::OnStart();
    // Passing the same character twice starts its loop directly, with no flip.
    Gender g = StoredGender();
    PlayAnimByGender(g, g);
}

void UI_Coin::OnEnabled() {
    BaseObject::OnEnabled();
    // Worked out again on each enable, so a value set before then is overwritten.
    nextSceneName = KeshSceneManager::GetAnotherSceneName(CurrentChapterId());
}

// The flip is chosen by the old character and the loop by the new one: boy to girl plays boyToGirl
// once, then girlLoop for as long as nothing replaces it.
void UI_Coin::PlayAnimByGender(Gender current, Gender next) {
    if (!_spineEntity) return;
    const std::string& loop = next == Gender::girl ? girlLoop : boyLoop;
    if (current == next) {
        _spineEntity->PlayAnimation(loop, true);
        return;
    }
    const std::string& flip = current == Gender::boy ? boyToGirl : girlToBoy;
    // The callback holds its own copy of the loop name, so it does not depend on the local
    // reference that is gone by then.
    _spineEntity->PlayAnimation(flip, false, SpineCompleteCallback(this, "PlayAnimByGender", [this, loop] {
                                    if (_spineEntity) _spineEntity->PlayAnimation(loop, true);
                                }));
}

void UI_Coin::SetSorting(int order) {
    if (coinCanvas) coinCanvas->sortingOrder = order;
}

// Without a level controller the request counts as refused. Callers use nextGender only after a
// true result.
bool UI_Coin::RequestScene(const std::string& chapterId, Gender& nextGender) {
    LevelChangeController* levels = LevelChangeController::instance();
    return levels && levels->ChangeChapterSceneByName(chapterId, nextGender);
}

void UI_Coin::StartSwitch(bool release) {
    // The callbacks hold this handle and test it, because the load may destroy the coin together
    // with its scene. Updating the year and closing the overlay do not need the coin; only the
    // release does.
    Ptr<UI_Coin> self(this);
    // Run by the root object, so the overlay lifts even when the coin went with its scene.
    if (KeshManager* root = KeshManager::Current())
        root->onLoadComplete.Add(Delegate<void()>(root, "UI_Coin.Switched", [self, release] {
            // The strip rebuilds and shows its centred year; without one the stored place is shown.
            if (ILevelStrip* strip = WorldServices::Strip())
                strip->OnLevelLoaded();
            else if (ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl())
                chapter->EnterYear(std::max(0, WindowsLevelManager::Instance().SaveSliderIndex()));
            LoadingTip::Close(0.4f);
            if (!release || !self) return;
            // The coin is tested again inside the delayed call, since it can also disappear during
            // the wait.
            Scheduler::Delay(releaseDelay, Ptr<Object>(self.get()), [self] {
                if (!self) return;
                self->SetSorting(0);
                self->Lock = false;
            });
        }));
    Scheduler::Delay(overlayDelay, Ptr<Object>(KeshManager::Current()), [] { LoadingTip::Open(0.2f); });
}

void UI_Coin::ChangeScene() {
    // All gates come before the event, the lock and the sound, so an ignored tap has no effect.
    if (!VellicorGameManager::Clickable() || IsFixedYear(PlayerData::Instance().levelVo.levelName)) return;
    if (!GUIControl::CurrentWindowList().empty() || Lock) return;
    KeshEventCenter::PostEvent("OnBubbleTipClosed");
    Lock = true;
    PlayCoinSound(clickAudioId);
    // Read before the request, while the old scene is still the active one. It becomes
    // nextSceneName below, so a tap that leads from A to B makes the next one lead back to A.
    std::string left = CurrentChapterId();
    Gender nextGender = Gender::boy;
    // Asked first: a refused id leaves no overlay up and no coin locked for ever.
    if (!RequestScene(nextSceneName, nextGender)) {
        Lock = false;
        return;
    }
    StartSwitch(true);
    SetSorting(10);
    Gender stored = StoredGender();
    OnGenderChangeBefore.Invoke(stored);
    nextSceneName = left;
    _curGender = stored;
    _nextGender = nextGender;
    PlayAnimByGender(_curGender, _nextGender);
}

void UI_Coin::ChangeChapterSceneName() {
    if (!GUIControl::CurrentWindowList().empty() || Lock) return;
    Lock = true;
    // Without a strip, the load's completion enters the year at the stored index, so the reset
    // keeps the old chapter's place from carrying over into the new one.
    WindowsLevelManager::Instance().ResetSaveSliderIndexToZero();
    Gender nextGender = Gender::boy;
    if (!RequestScene(nextchapterSceneName, nextGender)) {
        Lock = false;
        return;
    }
    StartSwitch(true);
    SetSorting(10);
    Gender stored = StoredGender();
    OnGenderChangeBefore.Invoke(stored);
    PlayAnimByGender(stored, nextGender);
}

void UI_Coin::ChangePlayer() {
    GUIControl::CloseAllWindows();
    std::string left = CurrentChapterId();
    Gender nextGender = Gender::boy;
    if (!RequestScene(nextSceneName, nextGender)) return;
    // Passing false leaves Lock and the sorting order alone on completion, as neither was changed
    // here.
    StartSwitch(false);
    Gender stored = StoredGender();
    OnGenderChangeBefore.Invoke(stored);
    nextSceneName = left;
    _curGender = stored;
    _nextGender = nextGender;
}

}  // namespace kesh

KESH_TYPE(kesh::UI_Coin) {
    using kesh::UI_Coin;
    KESH_FIELDS(UI_Coin, coinCanvas, target, boyLoop, girlLoop, boyToGirl, girlToBoy, clickAudioId, nextSceneName, nextchapterSceneName);
    // ChangeChapterSceneName has two overloads, so the cast is needed to pick the one that takes a
    // string. The one without arguments, which starts the switch, is not registered.
    t.Method("ChangeScene", &UI_Coin::ChangeScene)
        .Method("ChangePlayer", &UI_Coin::ChangePlayer)
        .Method("ChangeSceneName", &UI_Coin::ChangeSceneName)
        .Method("ChangeChapterSceneName", static_cast<void (UI_Coin::*)(const std::string&)>(&UI_Coin::ChangeChapterSceneName));
}
