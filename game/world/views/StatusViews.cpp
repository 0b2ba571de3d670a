/*
 * Ties room objects to statuses through AddConfigEvent listeners. The show-and-hide views test
 * their status in OnStart and add a listener only while it does not hold yet; the sprite views
 * listen in either case and drop the listener once their change step has run. A handler activates
 * or swaps its object and starts the tweens. Listeners are recorded as they are added, in a list
 * or a flag, so OnDestroyed removes just those, by building the EventHandle again from the same
 * object and the same method or key.
 */
#include "game/world/views/StatusViews.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "framework/media/skeleton/SpineTweenAlpha.h"
#include "framework/tween/shortcuts/KeshTweenModuleSprite.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh {

using namespace KeshGame::Tween;

namespace {

const Color kClear(0, 0, 0, 0);
const Color kOpaque(1, 1, 1, 1);

// Fades the active skeletons and sprite renderers of the subtree in from transparent black.
void FadeSubtreeIn(GameObject* go, float duration) {
    for (WorldSkeleton* skeleton : go->GetComponentsInChildren<WorldSkeleton>())
        if (skeleton->isActiveAndEnabled()) SpineShortcutExtensions::TweenColor(skeleton, duration, kClear, kOpaque);
    for (SpriteRenderer* renderer : go->GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        // Cleared at once, so the renderer does not flash at full colour before the first tween
        // step. The fade ends at opaque white.
        renderer->color = kClear;
        // The callback holds a Ptr and tests it at each step, so a step that finds the renderer
        // gone writes nothing.
        Ptr<SpriteRenderer> target(renderer);
        ShortcutExtensions::TweenTo(kClear, renderer->gameObject(), duration, kOpaque, [target](Color c) {
            if (target) target->color = c;
        });
    }
}

// One view can have several listeners, so the key tells its entries apart: index 2 gives "entry2".
// Adding and removing must build the same key.
std::string EntryKey(size_t index) { return "entry" + std::to_string(index); }

}  // namespace

// ---- ListenStateSceneObjectActive ----------------------------------------------------------------

void ListenStateSceneObjectActive::OnStart() {
    for (size_t i = 0; i < stateList.size(); ++i) {
        const SceneObjectState& entry = stateList[i];
        // The negation is tested first and wins over the status: the object is hidden and the
        // entry gets no listener, so this view does not show it later.
        if (GameStatusExtension::TypeToBool(entry.negationGameStatusParam)) {
            if (entry.sceneObject) entry.sceneObject->SetActive(false);
            continue;
        }
        const bool reached = GameStatusExtension::TypeToBool(entry.gameStatusParam);
        if (!entry.sceneObject) {
            Debug::LogError("SceneObjectState检测到空引用");
            continue;
        }
        entry.sceneObject->SetActive(reached);
        if (reached) continue;
        // The lambda captures the index, not a reference to the entry; ShowEntry looks the entry
        // up again and checks its range and its object.
        GameStatusExtension::AddConfigEvent(entry.gameStatusParam, EventHandle<>(this, EntryKey(i), [this, i] { ShowEntry(i); }));
        // The status is copied beside the index, so the removal uses the one the listener was
        // added under.
        listening.emplace_back(i, entry.gameStatusParam);
    }
}

void ListenStateSceneObjectActive::ShowEntry(size_t index) {
    if (index >= stateList.size()) return;
    GameObject* go = stateList[index].sceneObject.get();
    if (!go) return;
    // Activated before the fade, because FadeSubtreeIn skips whatever is not active and enabled.
    go->SetActive(true);
    FadeSubtreeIn(go, gradualDuration);
}

void ListenStateSceneObjectActive::OnDestroyed() {
    // The empty lambda only fills the handle; the removal relies on the object and the key.
    for (const auto& [index, param] : listening) GameStatusExtension::RemoveConfigEvent(param, EventHandle<>(this, EntryKey(index), [] {}));
    listening.clear();
}

// ---- StatusGUIGradual ----------------------------------------------------------------------------

void StatusGUIGradual::OnStart() {
    targetGroup = GetComponent<CanvasGroup>();
    const bool reached = GameStatusExtension::TypeToBool(statusParam);
    gameObject()->SetActive(reached);
    if (reached) return;
    // Added only when the object starts hidden. FadeIn does not remove it, so the fade runs again
    // on each further change.
    GameStatusExtension::AddConfigEvent(statusParam, EventHandle<>(this, &StatusGUIGradual::FadeIn));
    listening = true;
}

void StatusGUIGradual::FadeIn() {
    gameObject()->SetActive(true);
    // Without a canvas group the object still appears, just without a fade.
    if (!targetGroup) return;
    targetGroup->alpha = 0;
    KeshTweenModuleUI::TweenFade(targetGroup.get(), duration, 0.0f, 1.0f);
}

void StatusGUIGradual::OnDestroyed() {
    if (listening) GameStatusExtension::RemoveConfigEvent(statusParam, EventHandle<>(this, &StatusGUIGradual::FadeIn));
    listening = false;
}

// ---- StatusListenSpriteChange --------------------------------------------------------------------

void StatusListenSpriteChange::OnStart() {
    currentSpriteRender = GetComponent<SpriteRenderer>();
    StatusListenStart();
    // PieceCall is virtual, so the member pointer reaches a subclass's override: a
    // StatusListenSpriteGradual cross-fades without adding a listener of its own.
    GameStatusExtension::AddConfigEvent(gameStatus, EventHandle<>(this, &StatusListenSpriteChange::PieceCall));
    listening = true;
}

void StatusListenSpriteChange::StopListening() {
    // The flag makes a second call harmless: after PieceCall has removed the listener, OnDestroyed
    // finds nothing left to remove.
    if (listening) GameStatusExtension::RemoveConfigEvent(gameStatus, EventHandle<>(this, &StatusListenSpriteChange::PieceCall));
    listening = false;
}

void StatusListenSpriteChange::PieceCall() {
    StatusListenStart();
    StopListening();
}

void StatusListenSpriteChange::OnDestroyed() { StopListening(); }

void StatusListenSpriteGradual::PieceCall() {
    SpriteGradual();
    StopListening();
}

void StatusListenSpriteGradual::SpriteGradual() {
    if (!currentSpriteRender) return;
    // Created under this object at local position zero, so the new sprite lies exactly over the
    // old one while both fade.
    GameObject* temp = GameObject::Create("gradual", transform());
    temp->transform()->SetLocalPosition(Vector3(0, 0, 0));
    auto* fresh = temp->AddComponent<SpriteRenderer>();
    fresh->sprite = newSprite;
    // White at alpha 0, so the new sprite fades in with its own colours rather than from black.
    fresh->color = Color(1, 1, 1, 0);
    KeshTweenModuleSprite::TweenFade(fresh, duration, 1.0f);
    KeshTweener* fadeOut = KeshTweenModuleSprite::TweenFade(currentSpriteRender.get(), duration, 0.0f);
    if (!fadeOut) return;
    // The finish callback works on copies of these pointers rather than on the view's fields, and
    // tests both objects before touching them.
    Ptr<SpriteRenderer> current = currentSpriteRender;
    Ptr<GameObject> gradual(temp);
    Ptr<Sprite> sprite = newSprite;
    fadeOut->AddOnFinished(TweenCallback(this, "gradualDone",
                                         [current, gradual, sprite] {
                                             if (current) {
                                                 // The old renderer, now at alpha 0, takes over the
                                                 // new sprite at full alpha just as the temporary
                                                 // child goes, so the picture does not change at the
                                                 // handover.
                                                 current->sprite = sprite;
                                                 current->color = kOpaque;
                                             }
                                             if (gradual) Destroy(gradual.get());
                                         }),
                           true);
}

}  // namespace kesh

using namespace kesh;

KESH_TYPE(kesh::SceneObjectState) { KESH_FIELDS(SceneObjectState, sceneObject, gameStatusParam, negationGameStatusParam); }
KESH_TYPE(kesh::ListenStateSceneObjectActive) { KESH_FIELDS(ListenStateSceneObjectActive, stateList, gradualDuration); }
KESH_TYPE(kesh::StatusGUIGradual) { KESH_FIELDS(StatusGUIGradual, targetGroup, statusParam, duration); }
KESH_TYPE(kesh::StatusListenSpriteChange) {
    KESH_FIELDS(StatusListenSpriteChange, currentSpriteRender, newSprite, gameStatus);
    t.Method("PieceCall", &StatusListenSpriteChange::PieceCall);
}
// Only the subclass's own field is listed; the sprite and status fields are listed with the base
// type.
KESH_TYPE(kesh::StatusListenSpriteGradual) { KESH_FIELDS(StatusListenSpriteGradual, duration); }
KESH_TYPE(kesh::NeedHighLight) {}
KESH_TYPE(kesh::ItemChangeEvent) { KESH_FIELDS(ItemChangeEvent, itemID); }
