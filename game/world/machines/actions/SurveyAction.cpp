/*
 * Opens a survey window, closes it, or both, as the flags ask, then runs over.
 */
#include "game/world/machines/actions/SurveyAction.h"

#include "framework/core/screens/GUIControl.h"
#include "game/world/WorldServices.h"

namespace kesh::world {

void SurveyAction::RunningLogic() {
    InvokeBound();
    // The open request is made before the close request; with neither flag set, only the bound
    // call and the run-over remain.
    if (isOpen)
        if (IWindowOpener* windows = WorldServices::Windows()) windows->ShowSurvery(surveyID, transform(), isUI, playAudio);
    if (isClose) GUIControl::CloseWindow(ScreenName::Survey);
    RunOver();
}

}  // namespace kesh::world

using namespace kesh::world;

KESH_TYPE(kesh::world::SurveyAction) { KESH_FIELDS(SurveyAction, surveyID, isUI, isOpen, isClose, playAudio); }
