#pragma once
// SurveyAction: an action on game logic (see BaseAction); a target in a later layer is reached through WorldServices.

#include <string>

#include "game/world/machines/BaseAction.h"

namespace kesh::world {

class SurveyAction : public BaseAction {
    KESH_OBJECT(SurveyAction, BaseAction)
public:
    std::string surveyID;
    bool isUI = false, isOpen = false, isClose = false, playAudio = true;
    void RunningLogic() override;
};

}  // namespace kesh::world
