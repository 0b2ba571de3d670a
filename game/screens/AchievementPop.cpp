/*
 * Shows unlocked achievements as banners, one after another. The unlock event looks up the row and
 * queues it on a single pop-up object, made on first need. Check takes one row and starts the
 * routine that plays it, and the routine calls Check again when its time is over, until the queue
 * is empty and the pop-up closes. Rows wait while play is blocked; a PopupAchv event or a closed
 * screen starts another try.
 */
#include "game/screens/AchievementPop.h"

#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/tweenlib/Shortcuts.h"
#include "engine/tweenlib/Tween.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/util/KeshTool.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/progression/VellicorGameManager.h"

namespace kesh {

namespace tw = tweenlib;

// ---- listener ---------------------------------------------------------------------------------------

void AchievementListener::Init() {
    const Delegate<void(std::string)> handler(&AchievementListener::OnAchievementUnlock);
    // Removing first keeps a single handler however often Init runs; two would queue each unlock
    // twice.
    SocialManager::On_AchievementUnlockHandle().Remove(handler);
    SocialManager::On_AchievementUnlockHandle().Add(handler);
}

void AchievementListener::OnAchievementUnlock(std::string id) {
    if (auto row = AchievementCfg::Instance().GetData(id)) AchievementPop::ShowAchievement(std::move(row));
}

// ---- banner -----------------------------------------------------------------------------------------

RectTransform* AchievementBar::Rect() {
    if (!_rect) _rect = Ptr<RectTransform>(dynamic_cast<RectTransform*>(transform()));
    return _rect.get();
}

// Has to run while the bar stands in its shown place. A second call would take the hidden place
// for the shown one.
void AchievementBar::SetPos() {
    RectTransform* rect = Rect();
    if (!rect) return;
    _showPos = rect->anchoredPosition;
    // With a shown y of -40 and a height of 120 the hidden y is 40 + 120 = 160.
    _hidePos = {_showPos.x, std::abs(_showPos.y) + rect->rect().height};
    rect->anchoredPosition = _hidePos;
    if (child) child->SetLocalEulerAngles({0, 0, 0});
}

void AchievementBar::SetLabel(const std::string& key) {
    if (_label) _label->ChangeLocalization(key);
}

void AchievementBar::PlayEffect() {
    RectTransform* rect = Rect();
    if (!rect) return;
    tw::Sequence* motion = tw::Tweens::NewSequence();
    motion->SetTarget(this);
    motion->Append(tw::DOAnchorPosY(rect, _showPos.y, slideSeconds));
    motion->AppendInterval(0.5f);
    if (child) {
        for (float angle : {-4.0f, 4.0f, 0.0f}) motion->Append(tw::DOLocalRotate(child.get(), {0, 0, angle}, 0.2f));
    } else {
        // Matches the three turns of 0.2 seconds, so the banner lasts equally long without a
        // child.
        motion->AppendInterval(0.6f);
    }
    // The whole motion takes 0.5 + 0.6 + 1.9 = 3 seconds plus two slides. The queue waits for
    // effectSeconds, not for this sequence, so a changed length here has to be matched there.
    motion->AppendInterval(1.9f);
    motion->Append(tw::DOAnchorPosY(rect, _hidePos.y, slideSeconds));
}

// ---- pop-up -----------------------------------------------------------------------------------------

void AchievementPop::ShowAchievement(std::shared_ptr<const AchievementVO> row) {
    if (!row) return;
    // A reference into the run's data: the assignment further down is what later calls find.
    Ptr<AchievementPop>& instance = Run().instance;
    if (!instance) {
        Transform* parent = frontLayer().get();
        if (!parent)
            if (KeshManager* root = KeshManager::Current()) parent = root->uiParent.get();
        GameObject* made = GUIControl::LoadInstancePrefab(templatePath, parent);
        if (!made) return;
        auto* pop = made->GetComponent<AchievementPop>();
        if (!pop) {
            Debug::LogError(std::string(templatePath) + " has no AchievementPop");
            // Without this the useless object would stay in the scene. The instance stays empty,
            // so the next unlock tries again.
            KeshTool::DestroyObject(made);
            return;
        }
        instance = Ptr<AchievementPop>(pop);
        pop->Init();
    }
    instance->_queue.push_back(std::move(row));
    instance->TryPopUp();
}

void AchievementPop::DestroyThis() {
    Ptr<AchievementPop>& instance = Run().instance;
    if (instance) KeshTool::DestroyObject(instance->gameObject());
    instance = nullptr;
}

void AchievementPop::Init() {
    if (_bar) _bar->SetPos();
    _initialized = true;
    // Idle until a row can show.
    if (_bar) _bar->gameObject()->SetActive(false);
}

void AchievementPop::TryPopUp() { Scheduler::Start(TryPopUpRoutine(), Ptr<Object>(this)); }

Routine AchievementPop::TryPopUpRoutine() {
    // Close removes these listeners, so they are added again for the next row; the flag prevents a
    // double registration while several rows arrive.
    if (!hasEvent) {
        AddListener("PopupAchv", &AchievementPop::TryPopUpAction);
        AddListener("ComicPlaying", &AchievementPop::ComicPlaying);
        KeshScreen::On_ClosedHandle().Add(Delegate<void(KeshScreen*)>(this, &AchievementPop::CheckOnScreenClosed));
        hasEvent = true;
    }
    co_await WaitForSeconds{popUpDelay};
    TryPopUpAction();
}

bool AchievementPop::CanPopUp() const {
    return VellicorGameManager::Controllable() && GUIControl::CurrentWindowList().empty() && !_comicPlaying;
}

void AchievementPop::TryPopUpAction() {
    if (!CanPopUp()) return;
    // Opened before Check, because Check hides the bar again when the queue is empty.
    Open();
    Check();
}

void AchievementPop::Open() {
    if (_bar) _bar->gameObject()->SetActive(true);
}

void AchievementPop::Check() {
    // Leaves the row in the queue in both cases: a playing banner calls Check when it ends, and a
    // blocked one waits for the next try.
    if (_busy || !CanPopUp()) return;
    if (_queue.empty()) {
        Close();
        return;
    }
    std::shared_ptr<const AchievementVO> row = std::move(_queue.front());
    _queue.pop_front();
    Scheduler::Start(ShowAchievement(row->title), Ptr<Object>(this));
    if (!audioId.empty()) AudioSystem::PlayAudioWith(audioId);
}

Routine AchievementPop::ShowAchievement(std::string key) {
    // Held for the banner's whole time, so rows that arrive meanwhile stay queued instead of
    // restarting the bar.
    _busy = true;
    while (!_initialized) co_await NextFrame{};
    if (_bar) {
        _bar->SetLabel(key);
        _bar->PlayEffect();
    }
    co_await WaitForSeconds{AchievementBar::effectSeconds};
    // Has to be cleared before Check, which would otherwise return at once and leave the remaining
    // rows waiting.
    _busy = false;
    Check();
}

void AchievementPop::Close() {
    if (hasEvent) {
        RemoveListener("PopupAchv", &AchievementPop::TryPopUpAction);
        RemoveListener("ComicPlaying", &AchievementPop::ComicPlaying);
        KeshScreen::On_ClosedHandle().Remove(Delegate<void(KeshScreen*)>(this, &AchievementPop::CheckOnScreenClosed));
        hasEvent = false;
    }
    if (_bar) _bar->gameObject()->SetActive(false);
}

// The conditions are tested after the delay, so a window opened in the meantime still blocks the
// banner.
void AchievementPop::CheckOnScreenClosed(KeshScreen* /*screen*/) { Invoke("TryPopUpAction", afterScreenClosed); }

void AchievementPop::ComicPlaying() {
    _comicPlaying = true;
    Invoke("NotComicPlaying", comicSeconds);
}

}  // namespace kesh

KESH_TYPE(kesh::AchievementBar) { KESH_FIELDS(kesh::AchievementBar, child, _label, _showPos, _hidePos); }

KESH_TYPE(kesh::AchievementPop) {
    using kesh::AchievementPop;
    KESH_FIELDS(AchievementPop, _bar, audioId);
    // Invoke names TryPopUpAction and NotComicPlaying by string, so these names and the calls must
    // change together.
    t.Method("TryPopUpAction", &AchievementPop::TryPopUpAction)
        .Method("NotComicPlaying", &AchievementPop::NotComicPlaying)
        .Method("Check", &AchievementPop::Check);
}
