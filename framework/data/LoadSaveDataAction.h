#pragma once
// LoadSaveDataAction: one step of the login's load sequence; it loads one store and finishes or
// fails with the store's reason. LoadSaveDataSequence runs such steps one after another and stops
// at the first failure. (They stand where the node-action kit's action and sequence will go.)

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/BaseSaveData.h"

namespace Keshgame {

class LoadSaveDataAction {
public:
    using FinishHandle = std::function<void()>;
    using FailHandle = std::function<void(const std::string& reason)>;

    explicit LoadSaveDataAction(std::shared_ptr<BaseSaveData> saveData) : _saveData(std::move(saveData)) {}

    void Start(FinishHandle finish, FailHandle fail);
    void Dispose() { _saveData.reset(); }
    BaseSaveData* SaveData() const { return _saveData.get(); }

private:
    std::shared_ptr<BaseSaveData> _saveData;
};

class LoadSaveDataSequence : public std::enable_shared_from_this<LoadSaveDataSequence> {
public:
    void Append(std::shared_ptr<LoadSaveDataAction> action) { actions.push_back(std::move(action)); }
    void Start(LoadSaveDataAction::FinishHandle finish, LoadSaveDataAction::FailHandle fail);
    size_t Count() const { return actions.size(); }

private:
    void RunFrom(size_t index);

    std::vector<std::shared_ptr<LoadSaveDataAction>> actions;
    LoadSaveDataAction::FinishHandle onFinish;
    LoadSaveDataAction::FailHandle onFail;
};

}  // namespace Keshgame
