#include "framework/data/LoadSaveDataAction.h"

namespace Keshgame {

void LoadSaveDataAction::OnStartImplement() {
    if (!_saveData) {
        FailCallBack("no save data to load");
        return;
    }
    // Held for the call: the report disposes this action, and its owner may drop it.
    std::shared_ptr<BaseSaveData> store = _saveData;
    auto life = LifeToken();
    store->LoadData(
        [this, life](const std::string&) {
            if (!life.expired() && IsBusy()) FinishCallBack();
        },
        [this, life](const std::string&, const std::string& reason) {
            if (!life.expired() && IsBusy()) FailCallBack(reason);
        });
}

}  // namespace Keshgame
