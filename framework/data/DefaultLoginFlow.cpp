#include "framework/data/DefaultLoginFlow.h"

#include "framework/core/settings/KeshSetting.h"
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
    auto sequence = std::make_shared<kesh::SequenceAction>();
    std::vector<std::shared_ptr<BaseSaveData>> stores;

    std::shared_ptr<BaseSaveData> working = CreateSaveData(ExchangeFileName(SaveFileName(), userId), true);
    SaveDataManager::SetDefault(working);
    sequence->AddAction(std::make_shared<LoadSaveDataAction>(working));
    stores.push_back(working);

    if (isEnableSlot) {
        std::shared_ptr<BaseSaveData> settings = CreateSaveData(ExchangeFileName(SettingsFileName, userId), false);
        SaveDataManager::SetGlobal(settings);
        sequence->AddAction(std::make_shared<LoadSaveDataAction>(settings));
        stores.push_back(settings);

        std::shared_ptr<BaseSaveData> slotDescription = CreateSaveData(ExchangeFileName(SlotDescriptionFileName, userId), false);
        SaveSlotManager::Init(slotDescription);
        sequence->AddAction(std::make_shared<LoadSaveDataAction>(slotDescription));
        stores.push_back(slotDescription);
    }

    // A store that set its file aside still loads (empty); the flow keeps why.
    auto collect = [this, stores] {
        for (const auto& store : stores)
            if (!store->SetAsideNotice().empty()) setAsideReasons.push_back(store->SetAsideNotice());
    };
    // Held by the flow until the next login replaces it, so a store that reports later still
    // finds its step.
    _loadSequence = sequence;
    sequence->Start(
        [collect, this] {
            collect();
            LoadDataSuccessHandle();
        },
        [collect, this](const std::string& reason) {
            collect();
            LoadDataFailHandle(reason);
        });
}

}  // namespace Keshgame
