#pragma once
// CharacterControlGB9: the boy and the girl of the forest walk, animated together by state. A
// walk of a given length ends in the idle state and the onStop callbacks; the opening show hides
// both and raises them 0.6 s later.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh::gb9 {

enum class CharacterState { Down = 0, Up = 1, Walk = 2, Ready = 3, Attack = 4, Hide = 5, Idle = 6 };
// Indices of the boy's and the girl's animation names.
enum class BAnimName { up = 0, down = 1, loopAttack = 2, loopIdle = 3, loopTalk = 4, loopWalk = 5, hide = 6 };
enum class GAnimName { up = 0, down = 1, loopAttack = 2, loopIdle = 3, loopTalk = 4, loopWalk = 5, attack = 6, hide = 7 };

class CharacterControlGB9 : public BaseObject {
    KESH_OBJECT(CharacterControlGB9, BaseObject)
public:
    static constexpr float upDelay = 0.6f;

    Ptr<Transform> boy;
    Ptr<Transform> girl;
    std::vector<std::string> bAnims;
    std::vector<std::string> gAnims;
    CallbackList<> onStop;
    std::string walkAudioId;
    std::string attackIdleAudioId;
    std::string attackAudioId;

    void Init();
    void ChangeState(CharacterState state);
    // Walks for `stopTime` seconds, then idles and runs onStop.
    void WalkForward(float stopTime);
    void StopWalk();
    void StartShow();
    void ChangeUpState() { ChangeState(CharacterState::Up); }
    void StartHide() { ChangeState(CharacterState::Hide); }

    CharacterState State() const { return state_; }

private:
    std::string Boy(BAnimName n) const;
    std::string Girl(GAnimName n) const;

    std::unique_ptr<SpineEntity> boy_;
    std::unique_ptr<SpineEntity> girl_;
    CharacterState state_ = CharacterState::Idle;
};

}  // namespace kesh::gb9
