/*
 * Runs slot operations on the Default store and wraps the caller's callbacks so that shared
 * listeners hear the result too. On success the description is updated first, then the events
 * fire, then the caller's own callback runs; on failure the descriptions stay as they were.
 * Descriptions live in a separate store set by Init, and slots still work without one.
 */
#include "framework/data/SaveSlotManager.h"

#include "framework/data/SaveDataManager.h"

namespace Keshgame {

void SaveSlotManager::Init(std::shared_ptr<BaseSaveData> store) {
    // Both members are emptied before Dispose, while the locals keep the old store and its
    // description data alive until Init returns, so the data outlasts the Dispose call.
    std::shared_ptr<BaseSaveData> previous = std::move(S()._slotDescriptionFile);
    std::shared_ptr<Keshgame::SlotDescriptionData> previousData = std::move(S()._slotDescriptionData);
    if (previous) previous->Dispose();
    S()._slotDescriptionFile = std::move(store);
    if (!S()._slotDescriptionFile) return;
    S()._slotDescriptionData = std::make_shared<Keshgame::SlotDescriptionData>();
    // The store gets a raw pointer; ownership stays with _slotDescriptionData.
    S()._slotDescriptionFile->RegisterSubData(S()._slotDescriptionData.get());
}

void SaveSlotManager::SaveSlot(const std::string& slotName, const SlotParamData* param, BaseSaveData::SuccessHandle success,
                               BaseSaveData::ErrorHandle fail) {
    // This picture lives only until SaveSlot returns. With no param or an empty iconPng the store
    // gets a null pointer instead.
    SlotSaveParam picture;
    const SlotSaveParam* saveParam = nullptr;
    if (param && !param->iconPng.empty()) {
        picture.iconPng = param->iconPng;
        saveParam = &picture;
    }
    // Copied because the callback must not depend on param still existing when it runs. A param
    // with empty info still replaces the description, while a null param leaves the old one alone.
    std::string info = param ? param->info : std::string();
    bool described = param != nullptr;
    SaveDataManager::Default().SaveSlot(
        slotName, saveParam,
        [info, described, success](const std::string& slot) {
            // Done before SlotChanged so that listeners reading the description find the new text.
            if (described && S()._slotDescriptionData) S()._slotDescriptionData->SaveSlotParam(slot, info);
            SlotChanged(slot);
            OnSlotSaveSuccessHandle().Invoke(slot);
            if (success) success(slot);
        },
        [fail](const std::string& slot, const std::string& reason) {
            OnSlotSaveFailHandle().Invoke(slot, reason);
            if (fail) fail(slot, reason);
        });
}

void SaveSlotManager::LoadSlot(const std::string& slotName, BaseSaveData::SuccessHandle success, BaseSaveData::ErrorHandle fail) {
    SaveDataManager::Default().LoadSlot(
        slotName,
        [success](const std::string& slot) {
            // Loading leaves the slot itself as it was, so SlotChanged is not raised here.
            OnSlotLoadSuccessHandle().Invoke(slot);
            if (success) success(slot);
        },
        [fail](const std::string& slot, const std::string& reason) {
            OnSlotLoadFailHandle().Invoke(slot, reason);
            if (fail) fail(slot, reason);
        });
}

void SaveSlotManager::DeleteSlot(const std::string& slotName, BaseSaveData::SuccessHandle success, BaseSaveData::ErrorHandle fail) {
    SaveDataManager::Default().DeleteSlot(
        slotName,
        [success](const std::string& slot) {
            // The description goes only after the store reports the deletion, so a failed delete
            // keeps it.
            if (S()._slotDescriptionData) S()._slotDescriptionData->DeleteSlotParam(slot);
            SlotChanged(slot);
            OnSlotDeleteSuccessHandle().Invoke(slot);
            if (success) success(slot);
        },
        [fail](const std::string& slot, const std::string& reason) {
            OnSlotDeleteFailHandle().Invoke(slot, reason);
            if (fail) fail(slot, reason);
        });
}

bool SaveSlotManager::HasSlot(const std::string& slotName) { return SaveDataManager::Default().HasSlot(slotName); }

}  // namespace Keshgame
