/*
 * Puts a localized line into a bubble letter by letter while a skeleton animation plays, then
 * closes it. Show reuses the run's single copy or builds one, Init hooks the listeners, and
 * ShowDialog starts two coroutines: one types, the other waits and calls EndDialog. The listeners
 * lead to Hide instead, which also stops both coroutines. The isShowing_ flag joins these paths:
 * it keeps a visible bubble from restarting and a hidden one from being cut off again.
 */
#include "game/minigames/skill/popups/Radio1929GPop.h"

#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/util/KeshTool.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/skill/popups/PopupKit.h"
#include "game/screens/ScrollRectOnCenter.h"
#include "game/screens/UI_Scroll.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/levels/LevelChangeSeam.h"

namespace kesh::popups {

Radio1929GPop* Radio1929GPop::Show(Vector2 point, const std::string& textId) {
    Radio1929GPop* pop = Instance();
    if (!pop) {
        GameObject* copy = PopupInstantiate(templatePath, PopupFrontLayer());
        pop = copy ? copy->GetComponent<Radio1929GPop>() : nullptr;
        if (!pop) {
            // A copy without the component is destroyed and not recorded, so a failed Show leaves
            // no stray object and the next call tries again.
            if (copy) KeshTool::DestroyObject(copy);
            return nullptr;
        }
        Run().instance = Ptr<Radio1929GPop>(pop);
        pop->Init();
    }
    // A text id without a localized entry is typed as it stands.
    pop->diaStr = LocalizationManager::GetLocalization(textId).value_or(textId);
    pop->ShowDialog(point);
    return pop;
}

// Unhooks first, then destroys. OnDestroy calls CleanEvent too, and the hooked_ check turns that
// second call into a no-op.
void Radio1929GPop::DestroyThis() {
    if (Radio1929GPop* pop = Instance()) {
        pop->CleanEvent();
        KeshTool::DestroyObject(pop->gameObject());
    }
    Run().instance = {};
}

void Radio1929GPop::Init() {
    if (!hooked_) {
        hooked_ = true;
        KeshScreen::On_ShowingHandle().Add(Event<void(KeshScreen*)>::Handler(this, &Radio1929GPop::OnScreenShowing));
        world::LevelChangeSeam::onLevelChanged().Add(world::LevelChangeSeam::Handler(this, &Radio1929GPop::OnLevelChanged));
        // The strip hooked here is kept in strip_, so that CleanEvent removes the handler from
        // that same strip even if UI_Scroll has another one by then.
        if (UI_Scroll* scroll = UI_Scroll::Instance(); scroll && scroll->scrollCenter) {
            strip_ = scroll->scrollCenter;
            strip_->onDragBegin.Add(Event<void()>::Handler(this, &Radio1929GPop::Hide));
        }
    }
    PopupState(newsT.get());
    if (diaTMP) diaTMP->SetText("");
    if (bg) bg->gameObject()->SetActive(false);
}

void Radio1929GPop::CleanEvent() {
    if (!hooked_) return;
    hooked_ = false;
    KeshScreen::On_ShowingHandle().Remove(Event<void(KeshScreen*)>::Handler(this, &Radio1929GPop::OnScreenShowing));
    world::LevelChangeSeam::onLevelChanged().Remove(world::LevelChangeSeam::Handler(this, &Radio1929GPop::OnLevelChanged));
    if (strip_) strip_->onDragBegin.Remove(Event<void()>::Handler(this, &Radio1929GPop::Hide));
    strip_ = {};
}

void Radio1929GPop::ShowDialog(Vector2 point) {
    if (isShowing_) return;
    isShowing_ = true;
    if (bg) {
        bg->SetPosition({point.x, point.y, 0});
        bg->gameObject()->SetActive(true);
    }
    if (diaTMP) diaTMP->SetText("");
    PopupPlay(newsT.get(), "act1", "loop2");
    // Each handle holds one coroutine, so the old ones are stopped before the new ones overwrite
    // them.
    StopRoutines();
    typing_ = StartCoroutine(PopupTypeText(diaTMP, diaStr, typeSeconds));
    timer_ = StartCoroutine(Talk());
    if (!audioId.empty()) AudioSystem::PlayAudioWith(audioId);
}

Routine Radio1929GPop::Talk() {
    co_await WaitForSeconds{talkSeconds};
    EndDialog();
}

// Reached from the last step of Talk, so the timer needs no stopping; typing is set to 2 s of the
// 6 s and comes first.
void Radio1929GPop::EndDialog() {
    if (diaTMP) diaTMP->SetText("");
    PopupPlay(newsT.get(), "act2", "hide", false);
    if (bg) bg->gameObject()->SetActive(false);
    isShowing_ = false;
}

void Radio1929GPop::Hide() {
    // The listeners stay hooked while the bubble is down. Without this check each screen or level
    // change would play "hide" again.
    if (!isShowing_) return;
    if (diaTMP) diaTMP->SetText("");
    if (skeleton::AnimationState* s = PopupState(newsT.get())) s->SetAnimation(0, "hide", false);
    StopRoutines();
    if (bg) bg->gameObject()->SetActive(false);
    isShowing_ = false;
}

void Radio1929GPop::StopRoutines() {
    StopCoroutine(typing_);
    StopCoroutine(timer_);
    typing_ = timer_ = {};
}

void Radio1929GPop::OnScreenShowing(KeshScreen*) { Hide(); }
void Radio1929GPop::OnLevelChanged(const std::string&, const std::string&) { Hide(); }

void Radio1929G::OnClick() { VellicorKeshManager::ShowRadio1929G(anchor ? anchor.get() : transform(), dialogId); }

}  // namespace kesh::popups

KESH_TYPE(kesh::popups::Radio1929GPop) {
    KESH_FIELDS(kesh::popups::Radio1929GPop, bg, diaTMP, newsT, audioId, diaStr);
}

KESH_TYPE(kesh::popups::Radio1929G) {
    KESH_FIELDS(kesh::popups::Radio1929G, anchor, dialogId);
    t.Method("OnClick", &kesh::popups::Radio1929G::OnClick);
}
