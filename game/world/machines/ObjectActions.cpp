/*
 * Switches, fades and re-colours scene objects and drives the music, as steps of a sequence. The
 * fading actions do not animate anything themselves: they find or add a helper component on the
 * target object, and both helpers go through FadeDisplayParts, which starts a tween for each
 * display part. ObjectStatusSave also consults a saved record to choose between a fade and an
 * instant switch. The actions run over without waiting for tweens or sound, so a pause before the
 * next step has to come from the action's own wait time.
 */
#include "game/world/machines/ObjectActions.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/groups/KeshRendererGroup.h"
#include "framework/media/skeleton/SpineTweenAlpha.h"
#include "framework/tween/shortcuts/KeshTweenModuleSprite.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "game/world/machines/BaseTrigger.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

using namespace KeshGame::Tween;

namespace {

void SetSkeletonAlpha(WorldSkeleton& skeleton, float alpha) {
    if (skeleton::Skeleton* s = SpineShortcutExtensions::SkeletonOf(&skeleton)) s->color.a = alpha;
}

}  // namespace

// Parts other than the sprite are written to `from` by hand before their tween is made, so they
// hold the start alpha before it takes a step. The graphic's colour is written directly, so its
// vertices are marked dirty for the new alpha to reach them.
bool FadeDisplayParts(GameObject& go, float from, float to, float duration, bool deactivateAtEnd, const Object& owner) {
    std::vector<KeshTweener*> fades;
    if (auto* sprite = go.GetComponent<SpriteRenderer>()) fades.push_back(KeshTweenModuleSprite::TweenFade(sprite, duration, from, to));
    if (auto* graphic = go.GetComponent<Graphic>()) {
        graphic->color.a = from;
        graphic->SetVerticesDirty();
        fades.push_back(KeshTweenModuleUI::TweenFade(graphic, duration, from, to));
    }
    if (auto* skeleton = go.GetComponent<WorldSkeleton>()) {
        SetSkeletonAlpha(*skeleton, from);
        fades.push_back(SpineShortcutExtensions::TweenFade(skeleton, duration, from, to));
    }
    if (auto* group = go.GetComponent<CanvasGroup>()) {
        group->alpha = from;
        fades.push_back(KeshTweenModuleUI::TweenFade(group, duration, from, to));
    }
    if (auto* group = go.GetComponent<KeshRendererGroup>()) {
        group->SetAlpha(from);
        fades.push_back(ShortcutExtensions::TweenFade(static_cast<IAlphaGroup*>(group), duration, from, to));
    }
    if (deactivateAtEnd) {
        // The object may be destroyed while it fades, so the callback holds a Ptr and tests it. An
        // object with a sprite and a canvas group gets two such callbacks; the later one just
        // turns it off again.
        Ptr<GameObject> target(&go);
        for (KeshTweener* fade : fades)
            if (fade)
                fade->AddOnFinished(TweenCallback(&owner, "fadeOutDone",
                                                  [target] {
                                                      if (target) target->SetActive(false);
                                                  }),
                                    true);
    }
    return !fades.empty();
}

// ---- ObjectStatusSave ----------------------------------------------------------------------------

bool ObjectStatusSave::HasActive(bool isActive, bool setStatus) {
    return ObjectSaveManager::Instance().HasActiveStatus(*gameObject(), isActive, setStatus);
}

void ObjectStatusSave::SetActive(bool isActive, bool alwaysTween) {
    GameObject* go = gameObject();
    // The state is recorded before the fade starts, so a second call during the fade already
    // counts as seen. A second hide then turns the object off at once instead of starting another
    // fade.
    const bool seen = HasActive(isActive, true);
    if (isActive) {
        // The fade is set up before the object turns on, so the parts it presets are already at 0
        // when the object appears.
        if (!seen || alwaysTween) FadeDisplayParts(*go, 0, 1, FadeSeconds, false, *this);
        go->SetActive(true);
        return;
    }
    // The first hide falls through to the 1 to 0 fade, and its end turns the object off. The
    // second stops here, unless `alwaysTween` sends it through the fade again.
    if (seen && !alwaysTween) {
        go->SetActive(false);
        return;
    }
    // An object with nothing to fade would otherwise stay shown.
    if (!FadeDisplayParts(*go, 1, 0, FadeSeconds, true, *this)) go->SetActive(false);
}

// ---- ObjectActive --------------------------------------------------------------------------------

void ObjectActive::SetActive(bool isActive, float duration) {
    GameObject* go = gameObject();
    if (isActive) {
        FadeDisplayParts(*go, 0, 1, duration, false, *this);
        go->SetActive(true);
        return;
    }
    // With something to fade, the object stays active until the fade's end callback turns it off;
    // with nothing to fade, no callback would come, so it is turned off here.
    if (!FadeDisplayParts(*go, 1, 0, duration, true, *this)) go->SetActive(false);
}

}  // namespace kesh

namespace kesh::world {

// ---- ActiveAction --------------------------------------------------------------------------------

void ActiveAction::OnEnable() {
    // Only a direct YearTrigger holder counts: an action held by a condition action, or one whose
    // holder is not filled in yet, restores nothing here.
    auto* year = dynamic_cast<YearTrigger*>(parentState.get());
    if (year && GameStatusExtension::TypeToAllBool(year->statusParams)) SetObjsActive(false);
}

void ActiveAction::RunningLogic() {
    InvokeBound();
    SetObjsActive(true);
    RunOver();
}

void ActiveAction::SetObjsActive(bool setStatus) {
    // Showing an object may destroy this action (its listeners run inside); go on from a copy.
    const std::vector<ActiveSceneObj> list = activeSceneObjs;
    for (const ActiveSceneObj& entry : list) {
        GameObject* go = entry.sceneObject.get();
        if (!go) continue;
        // Entries without a tween have no record to consult, so they are switched on a restore
        // just as on a run.
        if (!entry.useTween) {
            go->SetActive(entry.isActive);
            continue;
        }
        auto* save = go->GetComponent<ObjectStatusSave>();
        // The helper has no fields of its own; what it remembers is kept by ObjectSaveManager, so
        // it can be added at the moment it is needed.
        if (!save) save = go->AddComponent<ObjectStatusSave>();
        // A run records the state and may fade. A restore only asks (`false` records nothing) and
        // skips states not reached yet; for a reached one, SetActive finds it seen and switches
        // without a fade.
        if (setStatus)
            save->SetActive(entry.isActive, entry.alwaysTween);
        else if (save->HasActive(entry.isActive, false))
            save->SetActive(entry.isActive, false);
    }
}

// ---- AlphaFadeAction -----------------------------------------------------------------------------

void AlphaFadeAction::RunningLogic() {
    InvokeBound();
    for (const AlphaSceneObj& entry : alphaSceneObjs) {
        GameObject* go = entry.sceneObject.get();
        if (!go) continue;
        // The alpha is written straight to the parts, with no tween. The object's active state is
        // left alone, so an alpha of 0 leaves it active, and an inactive object stays inactive.
        const float a = entry.alpha;
        if (auto* sprite = go->GetComponent<SpriteRenderer>()) sprite->color.a = a;
        if (auto* graphic = go->GetComponent<Graphic>()) {
            graphic->color.a = a;
            graphic->SetVerticesDirty();
        }
        if (auto* skeleton = go->GetComponent<WorldSkeleton>()) SetSkeletonAlpha(*skeleton, a);
        if (auto* group = go->GetComponent<CanvasGroup>()) group->alpha = a;
        if (auto* group = go->GetComponent<KeshRendererGroup>()) group->SetAlpha(a);
    }
    RunOver();
}

// ---- sounds --------------------------------------------------------------------------------------

namespace {

// Whether the clip is the id's music: named after the id, or the file the id's entry names.
bool IsMusicOf(AudioSystem& audio, const AudioClip& clip, const std::string& audioId) {
    if (clip.name == audioId) return true;
    const AudioParam* param = audio.GetAudioParam(audioId);
    if (!param) return false;
    // The clip is compared with the last part of the path: "music/room" gives "room", and a path
    // without a slash is taken whole. An extension is not cut off, so "music/room.ogg" matches
    // only a clip named "room.ogg".
    const size_t slash = param->audioPath.find_last_of('/');
    return clip.name == (slash == std::string::npos ? param->audioPath : param->audioPath.substr(slash + 1));
}

}  // namespace

void AudioPlayAction::RunningLogic() {
    InvokeBound();
    AudioSystem* audio = AudioSystem::Instance();
    if (audio && !audioId.empty()) {
        AudioSource* music = audio->GetBgmSource();
        const AudioClip* clip = music ? music->clip.get() : nullptr;
        // Music that already plays is left running, so entering a second room with the same id
        // does not restart it. No source or no clip counts as other music.
        if (!clip || !IsMusicOf(*audio, *clip, audioId)) audio->FadeChangeBgm(audioId, 0.5f, true);
    }
    // Reached without an audio system or with an empty id as well: with `waitUntilFinish` on, the
    // next action is scheduled only from the run-over.
    RunOver();
}

void FadeActiveAction::RunningLogic() {
    InvokeBound();
    for (const FadeObj& entry : activeSceneObjs) {
        GameObject* go = entry.sceneObject.get();
        if (!go) continue;
        auto* fader = go->GetComponent<ObjectActive>();
        if (!fader) fader = go->AddComponent<ObjectActive>();
        // The fade starts over even when the object is already in the wanted state: one that is
        // fully shown goes back to 0 and fades in again.
        fader->SetActive(entry.isActive, duration);
    }
    RunOver();
}

void SoundPlayAction::RunningLogic() {
    InvokeBound();
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(audioId);
    RunOver();
}

void StopBgmAction::RunningLogic() {
    InvokeBound();
    if (AudioSystem* audio = AudioSystem::Instance()) audio->StopBgm();
    RunOver();
}

}  // namespace kesh::world

using namespace kesh;
using namespace kesh::world;

// Neither helper has fields to fill in from content.
KESH_TYPE(kesh::ObjectStatusSave) {}
KESH_TYPE(kesh::ObjectActive) {}
KESH_TYPE(kesh::world::ActiveSceneObj) { KESH_FIELDS(ActiveSceneObj, sceneObject, isActive, useTween, alwaysTween); }
KESH_TYPE(kesh::world::ActiveAction) { KESH_FIELDS(ActiveAction, activeSceneObjs); }
KESH_TYPE(kesh::world::AlphaSceneObj) { KESH_FIELDS(AlphaSceneObj, sceneObject, alpha); }
KESH_TYPE(kesh::world::AlphaFadeAction) { KESH_FIELDS(AlphaFadeAction, alphaSceneObjs); }
KESH_TYPE(kesh::world::AudioPlayAction) { KESH_FIELDS(AudioPlayAction, audioId); }
KESH_TYPE(kesh::world::FadeObj) { KESH_FIELDS(FadeObj, sceneObject, isActive); }
KESH_TYPE(kesh::world::FadeActiveAction) { KESH_FIELDS(FadeActiveAction, duration, activeSceneObjs); }
KESH_TYPE(kesh::world::SoundPlayAction) { KESH_FIELDS(SoundPlayAction, audioId); }
KESH_TYPE(kesh::world::StopBgmAction) {}
