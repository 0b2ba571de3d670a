#pragma once
// SurveyBagAnimManager: the bag's moving parts on two skeletons. The first carries the left and
// right pockets (one open at a time: opening one closes the other first, both moves under one
// lock held until the last ends) and the bag's shakes; the second the middle part, which rests in
// one of two looping poses and moves between them on a click. Every click is ignored while the
// animations it would start are still playing, and with the game not controllable; the shakes
// wait for both skeletons, and the middle part goes back to its resting loop after one.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/skill/surveybag/SurveyBagRules.h"

namespace kesh {
class SpineEntity;
}

namespace kesh::surveybag {

class SurveyBagAnimManager : public BaseObject {
    KESH_OBJECT(SurveyBagAnimManager, BaseObject)
public:
    using State = PocketState;

    // The objects carrying the pockets' and the middle part's skeletons.
    Ptr<Transform> target1;
    Ptr<Transform> target2;
    // The first skeleton's shake on ClickShake (0) and on ClickLock (1).
    std::vector<std::string> shakeAnims;
    // The middle part's move on ClickShake, and on ClickLock (loopAnim2[0]).
    std::string shakeAnim2;
    std::vector<std::string> loopAnim2;
    // Index 0 the left pocket, 1 the right.
    std::vector<std::string> closeAnim;
    std::vector<std::string> openAnim;
    // The middle part's two resting loops and the moves from each to the other.
    std::vector<std::string> loops2;
    std::vector<std::string> act2;
    State curState = State::Close;
    bool Lock = false;
    bool Lock2 = false;

    SurveyBagAnimManager();
    ~SurveyBagAnimManager() override;

    void OnStart() override;

    void ClickShake();
    void ClickLock();
    void ClickLeftBag() { ClickPocketSide(PocketSide::Left); }
    void ClickRightBag() { ClickPocketSide(PocketSide::Right); }
    void ClickMidBag();

    SpineEntity* spineEntity1() const { return spineEntity1_.get(); }
    SpineEntity* spineEntity2() const { return spineEntity2_.get(); }

private:
    void ClickPocketSide(PocketSide side);
    // Plays moves[at..] in turn on the first skeleton; the lock and the state settle after the last.
    void PlayPockets(std::vector<PocketMove> moves, size_t at, State end);
    // Plays `anim` once on the middle part, then its resting loop `rest`; Lock2 clears then.
    void PlayMiddle(const std::string& anim, int rest);
    // The shakes of ClickShake and ClickLock.
    void Shake(int which, const std::string& middle);
    int MiddleRest() const;

    std::unique_ptr<SpineEntity> spineEntity1_;
    std::unique_ptr<SpineEntity> spineEntity2_;
};

}  // namespace kesh::surveybag
