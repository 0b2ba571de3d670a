#pragma once
// SetDiaryAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"
#include "game/world/status/DiarySaveManager.h"

namespace kesh::world {

class SetDiaryAction : public BaseAction {
    KESH_OBJECT(SetDiaryAction, BaseAction)
public:
    std::string diaryId;
    DiaryType diaryType = DiaryType::Tip;
    std::string tipId;
    void RunningLogic() override;
};

}  // namespace kesh::world
