/*
 * Turns the name of the stage reached into a status form and a panel index, so "baking", "cream"
 * and "fruit" lead to panels 1, 2 and 3.
 */
#include "game/minigames/skill/gb10/GameGG10StatusCtrl.h"

namespace kesh::gb10 {

void GameGG10StatusCtrl::OnNext(const std::string& nextID) {
    const Ptr<SetStatusForm>* form = nullptr;
    int stage = 0;
    if (nextID == "baking") {
        form = &status;
        stage = 1;
    } else if (nextID == "cream") {
        form = &status2;
        stage = 2;
    } else if (nextID == "fruit") {
        form = &status3;
        stage = 3;
    } else {
        // An unknown name changes neither form nor panel.
        return;
    }
    if (*form) (*form)->CallToAdd();
    ShowStage(stage);
}

void GameGG10StatusCtrl::ShowStage(int stage) {
    stage_ = stage;
    // An index outside the list switches off all the panels.
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i]) stages[i]->SetActive(static_cast<int>(i) == stage);
}

}  // namespace kesh::gb10

KESH_TYPE(kesh::gb10::GameGG10StatusCtrl) {
    using T = kesh::gb10::GameGG10StatusCtrl;
    KESH_FIELDS(T, status, status2, status3, stages);
}
