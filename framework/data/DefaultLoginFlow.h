#pragma once
// DefaultLoginFlow: opens the file stores of the configured default user and loads them one after
// another: the working save "savedata", then, with slots on, the player settings "settings" and
// the slot description file "slotDescription", one node action per store in a sequence. The first
// failure ends the login.

#include <memory>
#include <string>

#include "framework/data/BaseLoginFlow.h"
#include "framework/data/BaseSaveData.h"

namespace kesh {
class NodeAction;
}

namespace Keshgame {

class DefaultLoginFlow : public BaseLoginFlow {
public:
    static constexpr const char* SettingsFileName = "settings";
    static constexpr const char* SlotDescriptionFileName = "slotDescription";

    virtual std::shared_ptr<BaseSaveData> CreateSaveData(const std::string& fileName, bool isMainFile);
    virtual std::string SaveFolderPath() const;
    virtual std::string SaveFileName() const { return "savedata"; }

    static std::string ExchangeFileName(const std::string& fileName, const std::string& userId) {
        return userId.empty() ? fileName : fileName + "_" + userId;
    }

    void StartLoadSaveData(const std::string& userId);
    void LoadDataSuccessHandle() { OnLoadDataSuccessHandle(); }
    void LoadDataFailHandle(const std::string& reason) { LoginFailHandle(reason); }

protected:
    void OnLoginHandle() override;
    virtual void OnLoadDataSuccessHandle() { LoginSuccessHandle(); }

private:
    // The running (or last) load: one LoadSaveDataAction per store in a sequence.
    std::shared_ptr<kesh::NodeAction> _loadSequence;
};

}  // namespace Keshgame
