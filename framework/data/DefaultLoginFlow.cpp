#include "framework/data/DefaultLoginFlow.h"

#include "framework/core/KeshSetting.h"
#include "framework/data/LoadSaveDataAction.h"
#include "framework/data/SaveDataForFile.h"
#include "framework/data/SaveDataManager.h"
#include "framework/data/SaveSlotManager.h"

namespace Keshgame {

void DefaultLoginFlow::OnLoginHandle() {
    kesh::KeshSetting* setting = kesh::KeshSetting::Instance();
    StartLoadSaveData(setting ? setting->gameSetting.DefaultUserId() : std::string());
}

std::string DefaultLoginFlow::SaveFolderPath() const { return SaveDataManager::DefaultSaveFolderPath(); }

std::shared_ptr<BaseSaveData> DefaultLoginFlow::CreateSaveData(const std::string& fileName, bool isMainFile) {
    std::shared_ptr<BaseSaveSetting> setting;
    if (isMainFile) {
        auto fileSetting = std::make_shared<SaveSettingForFile>();
        fileSetting->autoBackup = true;
        setting = fileSetting;
    }
    // The user id is part of the file name, so keys carry no prefix.
    return std::make_shared<SaveDataForFile>("", SaveFolderPath(), fileName, setting);
}

void DefaultLoginFlow::StartLoadSaveData(const std::string& userId) {
    auto sequence = std::make_shared<LoadSaveDataSequence>();

    std::shared_ptr<BaseSaveData> working = CreateSaveData(ExchangeFileName(SaveFileName(), userId), true);
    SaveDataManager::SetDefault(working);
    sequence->Append(std::make_shared<LoadSaveDataAction>(working));

    if (isEnableSlot) {
        std::shared_ptr<BaseSaveData> settings = CreateSaveData(ExchangeFileName(SettingsFileName, userId), false);
        SaveDataManager::SetGlobal(settings);
        sequence->Append(std::make_shared<LoadSaveDataAction>(settings));

        std::shared_ptr<BaseSaveData> slotDescription = CreateSaveData(ExchangeFileName(SlotDescriptionFileName, userId), false);
        SaveSlotManager::Init(slotDescription);
        sequence->Append(std::make_shared<LoadSaveDataAction>(slotDescription));
    }

    sequence->Start([this] { LoadDataSuccessHandle(); }, [this](const std::string& reason) { LoadDataFailHandle(reason); });
}

}  // namespace Keshgame
