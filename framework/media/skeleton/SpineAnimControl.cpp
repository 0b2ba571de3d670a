/*
 * Gives each skeleton component one shared animation handle and routes play, mix, skin, track and
 * sorting calls through it. GetOrCreateAnimCtl is the common entrance, so a first call of that
 * kind also registers the component. An entry stays until Remove, Clear, or a lookup that finds
 * its component dead. The data queries bypass the table: they go from a component to its data
 * asset and read names or event timelines there. SpineController and SkAnimData own separate
 * handles that are not in the table.
 */
#include "framework/media/skeleton/SpineAnimControl.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Debug.h"

namespace kesh {

std::map<const Component*, SpineAnimControl::Entry>& SpineAnimControl::animCtlTable() {
    static std::map<const Component*, Entry> table;
    return table;
}

SpineEntity* SpineAnimControl::GetOrCreateAnimCtl(Component* spineAnim) {
    if (!spineAnim) return nullptr;
    auto& table = animCtlTable();
    // The map key is a bare address, which memory reuse can give to another component, so the Ptr
    // stored in the entry decides whether it is still the same one.
    auto it = table.find(spineAnim);
    // An entry whose component died is stale even when a new component took its address.
    if (it != table.end() && it->second.key.get() != spineAnim) {
        it->second.entity->Destroy();
        table.erase(it);
        it = table.end();
    }
    // The table owns the handle. The returned pointer survives later insertions, since map nodes
    // do not move, but ends with Remove, Clear or the replacement of a stale entry, so callers
    // should fetch it again rather than keep it.
    if (it == table.end()) it = table.emplace(spineAnim, Entry{Ptr<Component>(spineAnim), std::make_unique<SpineEntity>(spineAnim)}).first;
    return it->second.entity.get();
}

bool SpineAnimControl::PlayAnimation(Component* spineAnim, const std::string& animName, bool isLoop,
                                     const SpineCompleteCallback& complete) {
    SpineEntity* entity = GetOrCreateAnimCtl(spineAnim);
    // False therefore has several causes: no component, no controller, or the animation already
    // being current.
    if (!entity || !entity->Controller()) return false;
    // With "run" current, another call for "run" changes nothing: its isLoop value is ignored and
    // its complete callback is not passed on.
    if (entity->AnimationName() == animName) return false;
    entity->Controller()->OnPlayAnimation(animName, isLoop, complete);
    return true;
}

void SpineAnimControl::ReloadAnimation(Component* spineAnim, SkeletonDataAsset* asset) {
    if (SpineEntity* entity = GetOrCreateAnimCtl(spineAnim)) entity->Reset(asset);
}

void SpineAnimControl::UpdateAnimationImmediately(Component* spineAnim) {
    if (SpineEntity* entity = GetOrCreateAnimCtl(spineAnim)) entity->UpdateImmediately();
}

void SpineAnimControl::ClearTrack(Component* spineAnim, int trackIndex) {
    if (SpineEntity* entity = GetOrCreateAnimCtl(spineAnim)) entity->ClearTrack(trackIndex);
}

void SpineAnimControl::ClearTracks(Component* spineAnim) {
    if (SpineEntity* entity = GetOrCreateAnimCtl(spineAnim)) entity->ClearTracks();
}

float SpineAnimControl::GetDefaultMix(Component* spineAnim) {
    SpineEntity* entity = GetOrCreateAnimCtl(spineAnim);
    // 0 stands for no component as well, so it cannot be told from a real mix of 0. Asking
    // registers the component like the other calls.
    return entity ? entity->DefaultMix() : 0;
}

void SpineAnimControl::SetDefaultMix(Component* spineAnim, float duration) {
    if (SpineEntity* entity = GetOrCreateAnimCtl(spineAnim)) entity->SetDefaultMix(duration);
}

void SpineAnimControl::ChangeSkin(Component* spineAnim, const std::string& skin) {
    if (SpineEntity* entity = GetOrCreateAnimCtl(spineAnim)) entity->ChangeSkin(skin);
}

void SpineAnimControl::SetMix(Component* spineAnim, const std::string& fromName, const std::string& toName, float duration) {
    if (SpineEntity* entity = GetOrCreateAnimCtl(spineAnim)) entity->SetMix(fromName, toName, duration);
}

void SpineAnimControl::UpdateAnimationSorting(Component* spineAnim, const std::string& sortingLayer) {
    SpineEntity* entity = GetOrCreateAnimCtl(spineAnim);
    // The cast gives null for a missing controller and for one that is not an SKAnimCtl, so both
    // cases quietly do nothing.
    if (auto* world = entity ? dynamic_cast<SKAnimCtl*>(entity->Controller()) : nullptr) world->UpdateSortingLayer(sortingLayer);
}

void SpineAnimControl::UpdateAnimationSorting(Component* spineAnim, const std::string& sortingLayer, int sortingOrder) {
    SpineEntity* entity = GetOrCreateAnimCtl(spineAnim);
    if (auto* world = entity ? dynamic_cast<SKAnimCtl*>(entity->Controller()) : nullptr) {
        world->UpdateSortingLayer(sortingLayer);
        world->UpdateSortingOrder(sortingOrder);
    }
}

void SpineAnimControl::Remove(Component* spineAnim) {
    if (!spineAnim) return;
    auto& table = animCtlTable();
    // Looks up directly instead of through GetOrCreateAnimCtl, which would build a handle just to
    // destroy it. The Ptr is not compared, so a stale entry at this address is removed too.
    auto it = table.find(spineAnim);
    if (it == table.end()) return;
    it->second.entity->Destroy();
    table.erase(it);
}

void SpineAnimControl::Clear() {
    auto& table = animCtlTable();
    // Destroy must not lead back into Remove or Clear, because erasing entries would invalidate
    // this loop.
    for (auto& [key, entry] : table) entry.entity->Destroy();
    table.clear();
}

bool SpineAnimControl::IsRegistered(const Component* spineAnim) {
    auto& table = animCtlTable();
    auto it = table.find(spineAnim);
    // The address alone is not enough: an entry left by a dead component does not count for a new
    // one at the same place.
    return it != table.end() && it->second.key.get() == spineAnim;
}

SkeletonDataAsset* SpineAnimControl::DataAssetOf(Component* skAnim) {
    // A null component fails both casts and ends as no asset, which the component overloads below
    // rely on.
    if (auto* world = dynamic_cast<WorldSkeleton*>(skAnim)) return world->skeletonDataAsset.get();
    if (auto* graphic = dynamic_cast<SkeletonGraphic*>(skAnim)) return graphic->skeletonDataAsset.get();
    return nullptr;
}

Component* SpineAnimControl::SkeletonComponentOf(Component* component) {
    if (!component) return nullptr;
    if (dynamic_cast<WorldSkeleton*>(component) || dynamic_cast<SkeletonGraphic*>(component)) return component;
    GameObject* go = component->gameObject();
    // A component that is no skeleton itself leads to its object, where a world skeleton is
    // preferred over a graphic; with neither, the result is null.
    if (auto* world = go->GetComponent<WorldSkeleton>()) return world;
    return go->GetComponent<SkeletonGraphic>();
}

bool SpineAnimControl::HasSpineAnimation(Component* skAnim, const std::string& name) {
    return skAnim && HasSpineAnimation(DataAssetOf(skAnim), name);
}

bool SpineAnimControl::HasSpineAnimation(SkeletonDataAsset* dataAsset, const std::string& name) {
    if (!dataAsset || name.empty()) return false;
    auto names = GetSpineAnimations(dataAsset);
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

std::optional<std::vector<std::string>> SpineAnimControl::GetSpineAnimations(SkeletonDataAsset* dataAsset) {
    if (!dataAsset) return std::nullopt;
    auto data = dataAsset->GetSkeletonData(true);
    // Unreadable data gives nullopt, whereas readable data without animations gives an empty list;
    // callers can tell the two apart.
    if (!data) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& animation : data->animations) names.push_back(animation->name);
    return names;
}

std::optional<std::vector<std::string>> SpineAnimControl::GetSpineAnimations(Component* skAnim) {
    SkeletonDataAsset* asset = DataAssetOf(skAnim);
    return asset ? GetSpineAnimations(asset) : std::nullopt;
}

std::optional<std::vector<std::string>> SpineAnimControl::GetSpineSkinNames(SkeletonDataAsset* dataAsset) {
    if (!dataAsset) return std::nullopt;
    auto data = dataAsset->GetSkeletonData(true);
    if (!data) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& skin : data->skins) names.push_back(skin->name);
    return names;
}

std::optional<std::vector<std::string>> SpineAnimControl::GetSpineSkinNames(Component* skAnim) {
    SkeletonDataAsset* asset = DataAssetOf(skAnim);
    return asset ? GetSpineSkinNames(asset) : std::nullopt;
}

namespace {

// Shared walk of both timeline queries; `accept` returns the timeline as an event timeline to keep
// it, or null to skip it. The results are borrowed from the animation data and must not outlive
// it.
template <class Accept>
std::vector<const skeleton::EventTimeline*> EventTimelinesOf(SkeletonDataAsset* asset, const std::string& animationName, Accept accept) {
    std::vector<const skeleton::EventTimeline*> found;
    auto stateData = asset ? asset->GetAnimationStateData() : nullptr;
    if (!stateData) return found;
    for (const auto& animation : stateData->Data().animations) {
        if (animation->name != animationName) continue;
        for (const auto& timeline : animation->timelines)
            if (const auto* events = accept(timeline.get())) found.push_back(events);
        // Stops at the first name match even when it held no event timelines, so a later animation
        // of the same name is not searched.
        break;
    }
    return found;
}

}  // namespace

std::vector<const skeleton::EventTimeline*> SpineAnimControl::GetAnimationEvents(SkeletonDataAsset* skeletonDataAsset,
                                                                                 const std::string& animationName) {
    return EventTimelinesOf(skeletonDataAsset, animationName, [](const skeleton::Timeline* t) {
        // typeid compares the exact run-time type, so derived timelines are left out. It needs a
        // real object: a null timeline would throw std::bad_typeid, while the dynamic_cast in the
        // next query turns null into null.
        return typeid(*t) == typeid(skeleton::EventTimeline) ? static_cast<const skeleton::EventTimeline*>(t) : nullptr;
    });
}

std::vector<const skeleton::EventTimeline*> SpineAnimControl::GetAnimationEventTimeLines(SkeletonDataAsset* skeletonDataAsset,
                                                                                         const std::string& animationName) {
    return EventTimelinesOf(skeletonDataAsset, animationName,
                            [](const skeleton::Timeline* t) { return dynamic_cast<const skeleton::EventTimeline*>(t); });
}

std::vector<const skeleton::AnimationEvent*> SpineAnimControl::GetEventDatas(SkeletonDataAsset* scriptable, const std::string& animation,
                                                                             const std::string& eventName) {
    std::vector<const skeleton::AnimationEvent*> kept;
    // Uses the query that also accepts derived timelines. With keys step, hit, step and eventName
    // "step", the first and third are kept; keys without a definition are skipped.
    for (const auto* timeline : GetAnimationEventTimeLines(scriptable, animation))
        for (const auto& event : timeline->Events())
            if (event.data && event.data->name == eventName) kept.push_back(&event);
    return kept;
}

// ---- SpineController ------------------------------------------------------------------------------

void SpineController::OnAwake() {
    // Pointing at itself makes the lookup search this component's own object. The handle is built
    // once here, so a controlTarget assigned later does not change it.
    if (!controlTarget) controlTarget = this;
    _spineEntity = std::make_unique<SpineEntity>(SpineAnimControl::SkeletonComponentOf(controlTarget.get()));
}

// ---- SkAnimData -----------------------------------------------------------------------------------

std::string SkAnimData::GetAnim(int index) const {
    // Negative values are rejected before the cast, which would turn -1 into a huge index. With
    // three names, 0 to 2 are valid.
    if (index < 0 || index >= static_cast<int>(anims.size())) return "";
    return anims[static_cast<size_t>(index)];
}

SpineEntity* SkAnimData::Controller() {
    Component* spine = SpineTarget();
    if (!spine) {
        Debug::LogError("未设置target");
        return nullptr;
    }
    // Built for the target of the first successful call; pointing the fields at another skeleton
    // later still returns this handle. The target test above runs on each call, so emptying both
    // fields gives null even with a cached handle.
    if (!_controller) _controller = std::make_shared<SpineEntity>(SpineAnimControl::SkeletonComponentOf(spine));
    return _controller.get();
}

}  // namespace kesh

KESH_TYPE(kesh::SpineController) { KESH_FIELDS(kesh::SpineController, controlTarget); }

// Only the settings are listed; _controller is left out because Controller() makes it on demand.
KESH_TYPE(kesh::SkAnimData) { KESH_FIELDS(kesh::SkAnimData, target, spineTarget, anims); }
