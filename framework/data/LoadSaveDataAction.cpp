#include "framework/data/LoadSaveDataAction.h"

namespace Keshgame {

void LoadSaveDataAction::Start(FinishHandle finish, FailHandle fail) {
    if (!_saveData) {
        if (fail) fail("no save data to load");
        return;
    }
    // Held for the call: a handler may install other stores and drop this one.
    std::shared_ptr<BaseSaveData> store = _saveData;
    store->LoadData(
        [finish](const std::string&) {
            if (finish) finish();
        },
        [fail](const std::string&, const std::string& reason) {
            if (fail) fail(reason);
        });
}

void LoadSaveDataSequence::Start(LoadSaveDataAction::FinishHandle finish, LoadSaveDataAction::FailHandle fail) {
    onFinish = std::move(finish);
    onFail = std::move(fail);
    RunFrom(0);
}

void LoadSaveDataSequence::RunFrom(size_t index) {
    std::shared_ptr<LoadSaveDataSequence> self = shared_from_this();
    if (index >= actions.size()) {
        if (auto finish = onFinish) finish();
        return;
    }
    actions[index]->Start([self, index] { self->RunFrom(index + 1); },
                          [self](const std::string& reason) {
                              if (auto fail = self->onFail) fail(reason);
                          });
}

}  // namespace Keshgame
