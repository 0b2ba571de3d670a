#pragma once
// LoadSaveDataAction: a node action that loads one store and finishes, or fails with the store's
// reason. It reports once; the store is let go when the action is disposed.

#include <memory>
#include <string>

#include "framework/core/nodeactions/NodeAction.h"
#include "framework/data/BaseSaveData.h"

namespace Keshgame {

class LoadSaveDataAction : public kesh::NodeAction {
public:
    explicit LoadSaveDataAction(std::shared_ptr<BaseSaveData> saveData) : _saveData(std::move(saveData)) {}

    BaseSaveData* SaveData() const { return _saveData.get(); }

protected:
    void OnStartImplement() override;
    void OnDisposeHandle() override { _saveData.reset(); }

    std::shared_ptr<BaseSaveData> _saveData;
};

}  // namespace Keshgame
