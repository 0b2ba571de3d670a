#pragma once
// SpineAnimControl: the registry of one SpineEntity per skeleton component, for components that
// animate a skeleton they do not own a handle for; its play refuses to restart the animation that
// is already current on track 0. It also answers what a skeleton data asset holds (animations,
// skins, event timelines and keys). SpineController and SkAnimData give scene objects a handle.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh {

class SpineAnimControl {
public:
    // None for no component; else the registered handle, made and registered on first use.
    static SpineEntity* GetOrCreateAnimCtl(Component* spineAnim);

    // The guarded play: false, and nothing done, when `animName` is already track 0's animation.
    static bool PlayAnimation(Component* spineAnim, const std::string& animName, bool isLoop, const SpineCompleteCallback& complete = {});
    static void ReloadAnimation(Component* spineAnim, SkeletonDataAsset* asset = nullptr);
    static void UpdateAnimationImmediately(Component* spineAnim);
    static void ClearTrack(Component* spineAnim, int trackIndex);
    static void ClearTracks(Component* spineAnim);
    static float GetDefaultMix(Component* spineAnim);
    static void SetDefaultMix(Component* spineAnim, float duration);
    static void ChangeSkin(Component* spineAnim, const std::string& skin);
    // Called on an instance, as the registry's users do.
    void SetMix(Component* spineAnim, const std::string& fromName, const std::string& toName, float duration);
    // World skeletons only.
    static void UpdateAnimationSorting(Component* spineAnim, const std::string& sortingLayer);
    static void UpdateAnimationSorting(Component* spineAnim, const std::string& sortingLayer, int sortingOrder);
    // Drops the handle of a registered component (its records and listeners go with it).
    static void Remove(Component* spineAnim);
    static void Clear();
    static bool IsRegistered(const Component* spineAnim);

    static bool HasSpineAnimation(Component* skAnim, const std::string& name);
    static bool HasSpineAnimation(SkeletonDataAsset* dataAsset, const std::string& name);
    // None for no asset or unreadable data (read quietly); else the names in data order.
    static std::optional<std::vector<std::string>> GetSpineAnimations(SkeletonDataAsset* dataAsset);
    static std::optional<std::vector<std::string>> GetSpineAnimations(Component* skAnim);
    static std::optional<std::vector<std::string>> GetSpineSkinNames(SkeletonDataAsset* dataAsset);
    static std::optional<std::vector<std::string>> GetSpineSkinNames(Component* skAnim);
    // Event timelines of the first animation of that name: exactly of the event-timeline type, or
    // of it or a type derived from it.
    static std::vector<const skeleton::EventTimeline*> GetAnimationEvents(SkeletonDataAsset* skeletonDataAsset,
                                                                          const std::string& animationName);
    static std::vector<const skeleton::EventTimeline*> GetAnimationEventTimeLines(SkeletonDataAsset* skeletonDataAsset,
                                                                                  const std::string& animationName);
    // The event keys of that animation whose definition is named `eventName`, in timeline and key order.
    static std::vector<const skeleton::AnimationEvent*> GetEventDatas(SkeletonDataAsset* scriptable, const std::string& animation,
                                                                      const std::string& eventName);

    // The data asset of a world skeleton or UI skeleton graphic; none for anything else.
    static SkeletonDataAsset* DataAssetOf(Component* skAnim);
    // The skeleton component on the object of `component` (the component itself when it is one).
    static Component* SkeletonComponentOf(Component* component);

private:
    struct Entry {
        Ptr<Component> key;
        std::unique_ptr<SpineEntity> entity;
    };
    static std::map<const Component*, Entry>& animCtlTable();
};

// Builds a handle for the skeleton on `controlTarget`'s object (its own object when unset) when created.
class SpineController : public BaseObject {
    KESH_OBJECT(SpineController, BaseObject)
public:
    Ptr<Component> controlTarget;

    SpineEntity* Controller() const { return _spineEntity.get(); }

    void OnAwake() override;

private:
    std::unique_ptr<SpineEntity> _spineEntity;
};

// A skeleton and the animation names its owner uses by index, embedded in other components' settings.
class SkAnimData : public Record {
    KESH_OBJECT(SkAnimData, Record)
public:
    Ptr<Component> target;
    Ptr<Component> spineTarget;
    std::vector<std::string> anims;

    // `target` when only it is set, else `spineTarget`.
    Component* SpineTarget() const { return target && !spineTarget ? target.get() : spineTarget.get(); }
    // "" outside the list.
    std::string GetAnim(int index) const;
    // The cached handle, made on first use; none (and "未设置target") without a target.
    SpineEntity* Controller();

private:
    std::shared_ptr<SpineEntity> _controller;
};

// Editor markers of text fields that hold an animation or a skin name; no run-time behaviour.
struct SpineNameAttribute {
    std::string startsWith;
    std::string dataField;
    bool includeNone = true;
    bool fallbackToTextField = false;
};

struct SpineSkinNameAttribute : SpineNameAttribute {
    bool defaultAsEmptyString = false;
};

}  // namespace kesh
