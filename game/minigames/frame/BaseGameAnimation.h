#pragma once
// BaseGameAnimation: a list of skeletal animations on the component's own object, played by
// index through one SpineEntity. Every play that names no completion of its own ends with
// `action`.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh {

class BaseGameAnimation : public MonoBehaviour {
    KESH_OBJECT(BaseGameAnimation, MonoBehaviour)
public:
    // Animation names, addressed by index.
    std::vector<std::string> anims;
    std::unique_ptr<SpineEntity> _spineEntity;
    CallbackList<> action;

    BaseGameAnimation();
    ~BaseGameAnimation() override;

    void Start() override;

    // The first entry once.
    void PlayAnimation() { PlayAnimation(0); }
    // The entry at the index once.
    void PlayAnimation(int index) { PlayAnimation(index, false); }
    void PlayAnimation(int index, bool loop);
    // The entry at the index once, ending with `complete` instead of `action`.
    void PlayAnimation(int index, const SpineCompleteCallback& complete);
    void PlayAnimationLoop(int index) { PlayAnimation(index, true); }

    // The handle, made when it does not exist yet.
    SpineEntity& Entity();

private:
    // The name at the index; empty (and logged) outside the list.
    const std::string* AnimAt(int index) const;
    void Play(int index, bool loop, const SpineCompleteCallback& complete);
    void RunAction() { action.Invoke(); }
};

}  // namespace kesh
