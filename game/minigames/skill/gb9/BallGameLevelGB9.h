#pragma once
// BallGameLevelGB9: the obstacles between the slingshot and the monster. The first encounter has
// none, the second the two objects of level1, the third the three of level2; when the monster
// runs off, the group of the encounter is put away. An obstacle with an enabled 2D collider stops
// a ball that flies into it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh::gb9 {

class BallGameLevelGB9 : public BaseObject {
    KESH_OBJECT(BallGameLevelGB9, BaseObject)
public:
    Ptr<Transform> ex;
    Ptr<Transform> level1;
    Ptr<Transform> level2;
    std::vector<Ptr<Transform>> level1Objs;
    std::vector<Ptr<Transform>> level2Objs;
    std::string downShow, up, loop, hide;
    // The next level to show.
    int curLevel = 0;

    void Init();
    void ToNextLevel();
    void ChangeLevel(int level);
    void PutAway();
    // Whether a shown obstacle's collider holds the world point.
    bool Blocks(Vector2 point) const;

private:
    void Show(Transform* group, const std::vector<std::unique_ptr<SpineEntity>>& objs);
    void Lift(Transform* group, const std::vector<std::unique_ptr<SpineEntity>>& objs, bool thenOff);

    std::vector<std::unique_ptr<SpineEntity>> _spineEntitys1, _spineEntitys2;
};

}  // namespace kesh::gb9
