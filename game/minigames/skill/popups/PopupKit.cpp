/*
 * Gives the pop-ups shared helpers for skeleton animation, typed text, parent layers and template
 * copies. PopupPlay reaches its track through PopupState, and the typing routine takes its timing
 * and character cuts from PopupRules. Missing objects give null or an early end, so callers must
 * check what they get.
 */
#include "game/minigames/skill/popups/PopupKit.h"

#include "engine/core/Debug.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "framework/core/app/KeshManager.h"
#include "game/minigames/skill/popups/PopupRules.h"
#include "game/progression/LogicCenter.h"
#include "game/screens/UI_HintForm.h"

namespace kesh::popups {

skeleton::AnimationState* PopupState(SkeletonGraphic* sk) {
    if (!sk) return nullptr;
    if (!sk->IsValid()) sk->Initialize(false);
    return sk->state();
}

skeleton::TrackEntry* PopupPlay(SkeletonGraphic* sk, const std::string& act, const std::string& then, bool loopThen) {
    skeleton::AnimationState* s = PopupState(sk);
    if (!s || act.empty()) return nullptr;
    skeleton::TrackEntry* entry = s->SetAnimation(0, act, false);
    // Queued on the same track 0, so it follows the first animation instead of replacing it.
    if (!then.empty()) s->AddAnimation(0, then, loopThen, 0);
    return entry;
}

// Field and text are taken by value because the routine outlives the call that starts it.
Routine PopupTypeText(Ptr<Text> field, std::string text, float duration) {
    if (!field) co_return;
    const int n = CharCount(text);
    const float step = TypingStep(duration, n);
    // Starts at 0, which empties the field first. Four characters in 0.4 seconds give a step of
    // 0.1, and the fourth appears at 0.4.
    for (int i = 0; i <= n; ++i) {
        if (!field) co_return;
        field->SetText(FirstChars(text, i));
        co_await WaitForSecondsRealtime{step};
    }
    co_await WaitForSecondsRealtime{0.1f};
    // The field may have been destroyed during the wait, so it is tested again before each write.
    if (!field) co_return;
    field->SetText(text);
    co_await WaitForSecondsRealtime{step};
    co_await NextFrame{};
}

Transform* PopupFrontLayer() { return HintLayers::Front(); }

Transform* PopupBackLayer() {
    if (LogicCenter* center = LogicCenter::Instance(); center && center->uiBgLayer) return center->uiBgLayer.get();
    return PopupRootLayer();
}

Transform* PopupRootLayer() {
    KeshManager* root = KeshManager::Current();
    return root ? root->uiParent.get() : nullptr;
}

GameObject* PopupInstantiate(const std::string& path, Transform* parent) {
    auto* form = Resources::Load<GameObject>(path);
    if (!form) {
        Debug::LogWarning("level pop-up: no template " + path);
        return nullptr;
    }
    GameObject* copy = kesh::Instantiate(form, parent, false);
    if (!copy) return nullptr;
    copy->name = form->name;
    copy->SetActive(true);
    return copy;
}

}  // namespace kesh::popups
