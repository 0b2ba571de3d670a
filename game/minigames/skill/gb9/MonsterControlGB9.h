#pragma once
// MonsterControlGB9: the forest monster. It appears and waits with its hit area on; a ball in the
// area switches the area off and costs a hit point. The first two hits send it running (afterRun:
// the pair walks on and meets it again); the third sends it off for good (afterWin).

#include <memory>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh::gb9 {

enum class MonsState { Appear = 0, Hit = 1, Hit2 = 2, Loop = 3, Hide = 4 };

class MonsterControlGB9 : public BaseObject {
    KESH_OBJECT(MonsterControlGB9, BaseObject)
public:
    Ptr<Transform> mons;
    // The hit area; on only while the monster stands waiting.
    Ptr<Collider2D> _collider;
    std::string appear, hit, hit2, run, loop, hide;
    int Hp = 3;
    CallbackList<> afterRun;
    CallbackList<> afterWin;
    CallbackList<> afterHit;
    std::string au_cry;

    void Init();
    void ChangeState(MonsState state);
    // Something entered the hit area.
    void OnBallEnter();
    void Hit();
    void PlayCry();

    bool Waiting() const { return _collider && _collider->enabled(); }

private:
    void SetArea(bool on);

    std::unique_ptr<SpineEntity> entity_;
};

}  // namespace kesh::gb9
