#pragma once
// CoverPoster and CoverPosterWall: the poster wall. A poster takes one click (the left button or
// the first finger while the game is controllable): its skeleton stops taking rays, plays its fade
// once with its sound, and when the fade ends the poster is faded and tells the wall. Once every
// poster has faded the wall applies the SetStatusForm on its object, once.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh::gb6 {

class CoverPoster : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(CoverPoster, BaseObject)
public:
    std::string animName;
    std::string audioId;
    bool isFaded = false;

    Event<void()> onPlayed;

    void OnStart() override;
    void OnDestroyed() override;
    void OnPointerClick(PointerEventData& data) override;

    bool Clicked() const { return clicked_; }

private:
    void Faded();

    std::unique_ptr<SpineEntity> se_;
    bool clicked_ = false;
};

class CoverPosterWall : public BaseObject {
    KESH_OBJECT(CoverPosterWall, BaseObject)
public:
    std::vector<Ptr<CoverPoster>> coverPoster;

    void OnStart() override;
    void JudgeToComplete();

    bool Applied() const { return applied_; }

private:
    bool applied_ = false;
};

}  // namespace kesh::gb6
