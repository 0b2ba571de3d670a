#pragma once
// SaveDataForPlayerPres: a save store over the preference store; the placeholder the save facade
// hands out before login. It has no slots and refuses to delete all data.

#include "framework/data/BaseSaveData.h"

namespace Keshgame {

class SaveDataForPlayerPres : public BaseAutoSaveData {
public:
    SaveDataForPlayerPres(std::string userId, std::shared_ptr<BaseSaveSetting> setting);

    void SetData(const std::string& key, const std::string& value) override;
    void SetData(const std::string& key, float value) override;
    void SetData(const std::string& key, int value) override;
    std::string GetData(const std::string& key, const std::string& defaultValue) override;
    float GetData(const std::string& key, float defaultValue) override;
    int GetData(const std::string& key, int defaultValue) override;
    bool HasData(const std::string& key) override;
    void DeleteData(const std::string& key) override;
    void DeleteAllData() override;
    bool IsSupportSlot() const override { return false; }

protected:
    void OnInitHandle() override;
    void OnLoadDataHandle(const std::string& slotName) override;
    void OnSaveDataHandle(const std::string& slotName, const SlotSaveParam* param) override;
    void OnDeleteSaveFileHandle() override;
    void OnDeleteSlotHandle(const std::string&) override {}
    bool OnHasSlotHandle(const std::string&) override { return false; }
};

}  // namespace Keshgame
