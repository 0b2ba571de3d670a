/*
 * Scrolls three background layers one stage at a time and switches the cloud and plant animations.
 * Init prepares the skeleton handles and the stage shares; step then picks the share that sets
 * both how far the layers move and how long they take. step is not advanced here, so it must be
 * set before BgWalkForward.
 */
#include "game/minigames/skill/gb9/BgControlGB9.h"

#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/skill/gb9/Gb9Anim.h"
#include "game/minigames/skill/gb9/Gb9Rules.h"

namespace kesh::gb9 {

void BgControlGB9::Init() {
    cloud_ = Gb9Handle(cloud.get());
    grass_ = Gb9Handle(grass.get());
    bush_ = Gb9Handle(bush.get());
    plant_ = Gb9Handle(plant.get());
    // Whatever the field held is replaced: progress values of 0.3, 0.7 and 1 stand for shares of
    // 0.3, 0.4 and 0.3.
    rateOfProGressSpace = Gb9StageShares(rateOfProGress);
}

void BgControlGB9::ChangeCloudState(CloudAnim state) {
    const int at = static_cast<int>(state);
    switch (state) {
    // The entrance plays entry 0 once and then goes over to entry 2, the same one the Loop state
    // uses.
    case CloudAnim::Donw:
        Gb9PlayThenLoop(cloud_.get(), this, Gb9Name(cloudAnims, 0), Gb9Name(cloudAnims, 2));
        break;
    case CloudAnim::Up: Gb9Play(cloud_.get(), this, Gb9Name(cloudAnims, at), false); break;
    case CloudAnim::Loop:
    case CloudAnim::Hide: Gb9Play(cloud_.get(), this, Gb9Name(cloudAnims, at), true); break;
    }
}

void BgControlGB9::ChangePlantState(PlantAnim state) {
    const int at = static_cast<int>(state);
    switch (state) {
    case PlantAnim::Donw:
        Gb9PlayThenLoop(plant_.get(), this, Gb9Name(plantAnims, 0), Gb9Name(plantAnims, 2));
        break;
    case PlantAnim::Up:
    // The plant's hide animation plays once, while the cloud's is looped.
    case PlantAnim::Hide: Gb9Play(plant_.get(), this, Gb9Name(plantAnims, at), false); break;
    case PlantAnim::Loop: Gb9Play(plant_.get(), this, Gb9Name(plantAnims, at), true); break;
    }
}

void BgControlGB9::StartShow() {
    ChangeCloudState(CloudAnim::Hide);
    ChangePlantState(PlantAnim::Hide);
    Invoke("ShowCloud", cloudDelay);
}

void BgControlGB9::StartHide() {
    ChangeCloudState(CloudAnim::Up);
    ChangePlantState(PlantAnim::Up);
}

// Matches the length of the tweens in MoveLayer, so a walk timed by it ends with the scrolling: a
// share of 0.3 of 10 s is 3 s.
float BgControlGB9::GetCurMoveTime() const { return Gb9ShareAt(rateOfProGressSpace, step) * TotalTime; }

void BgControlGB9::BgWalkForward() { BgWalkForwardByRate(Gb9ShareAt(rateOfProGressSpace, step)); }

void BgControlGB9::BgWalkForwardByRate(float rate) {
    MoveLayer(bg.get(), bgPos, rate);
    MoveLayer(bush.get(), bushPos, rate);
    MoveLayer(grass.get(), grassPos, rate);
}

void BgControlGB9::MoveLayer(Transform* layer, const std::vector<Ptr<Transform>>& pos, float rate) {
    if (!layer || pos.size() < 2 || !pos[0] || !pos[1] || rate <= 0) return;
    const float distance = pos[0]->localPosition().x - pos[1]->localPosition().x;
    // Starting from the layer's current x lets the stages add up. With markers at 500 and -1500
    // the distance is 2000, so a rate of 0.25 moves the layer by +500 in 2.5 s.
    auto* tween = tweenlib::DOLocalMoveX(layer, layer->localPosition().x + distance * rate, TotalTime * rate);
    // A constant speed keeps the layers in step with each other and avoids a slow-down at the end
    // of each stage.
    tween->SetEase(tweenlib::Ease::Linear);
    tween->SetTarget(this);
}

void BgControlGB9::OnDestroyed() {
    tweenlib::Tweens::Kill(this);
    BaseObject::OnDestroyed();
}

}  // namespace kesh::gb9

KESH_TYPE(kesh::gb9::BgControlGB9) {
    using T = kesh::gb9::BgControlGB9;
    KESH_FIELDS(T, cloud, bush, grass, plant, bg, cloudAnims, plantAnims, bushAnims, grassAnims, bgPos, grassPos, bushPos, treePos,
                rateOfProGress, rateOfProGressSpace, step, TotalTime);
    t.Method("ShowCloud", &T::ShowCloud).Method("ShowPlant", &T::ShowPlant).Method("StartHide", &T::StartHide);
}
