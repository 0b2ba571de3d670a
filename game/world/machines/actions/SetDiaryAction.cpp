/*
 * Adds a diary entry from the configured ids and type, looking up the gender in the diary table by
 * diary id, then runs over.
 */
#include "game/world/machines/actions/SetDiaryAction.h"

#include "game/world/tables/DiaryCfg.h"

namespace kesh::world {

void SetDiaryAction::RunningLogic() {
    InvokeBound();
    DiarySaveManager::Instance().AddDiary(diaryId, tipId, DiaryCfg::GetGender(diaryId), diaryType);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::SetDiaryAction) { KESH_FIELDS(SetDiaryAction, diaryId, diaryType, tipId); }
