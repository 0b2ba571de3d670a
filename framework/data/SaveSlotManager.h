#pragma once
// SaveSlotManager: saves, loads and deletes the named slots of the working store, and keeps a
// description text and a picture per slot in the slot description store.

#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "framework/data/BaseSaveData.h"
#include "framework/data/SlotDescriptionData.h"
#include "framework/data/SlotParamData.h"

namespace Keshgame {

class SaveSlotManager {
public:
    using SlotHandle = kesh::Event<void(const std::string& slotName)>;
    using ErrorHandle = kesh::Event<void(const std::string& slotName, const std::string& reason)>;

    static SlotHandle& OnSlotChangedHandle() { return S().OnSlotChangedHandle; }
    static SlotHandle& OnSlotSaveSuccessHandle() { return S().OnSlotSaveSuccessHandle; }
    static ErrorHandle& OnSlotSaveFailHandle() { return S().OnSlotSaveFailHandle; }
    static SlotHandle& OnSlotLoadSuccessHandle() { return S().OnSlotLoadSuccessHandle; }
    static ErrorHandle& OnSlotLoadFailHandle() { return S().OnSlotLoadFailHandle; }
    static SlotHandle& OnSlotDeleteSuccessHandle() { return S().OnSlotDeleteSuccessHandle; }
    static ErrorHandle& OnSlotDeleteFailHandle() { return S().OnSlotDeleteFailHandle; }

    // Installs the slot description store (disposing the one before) and registers a new
    // description data on it; none turns slot descriptions off.
    static void Init(std::shared_ptr<BaseSaveData> store);
    static bool IsEnable() { return S()._slotDescriptionFile != nullptr; }
    static BaseSaveData* SlotDescriptionFileData() { return S()._slotDescriptionFile.get(); }
    static Keshgame::SlotDescriptionData* SlotDescriptionData() { return S()._slotDescriptionData.get(); }

    // A description is kept only while IsEnable is true.
    static void SaveSlot(const std::string& slotName, const SlotParamData* param, BaseSaveData::SuccessHandle success = nullptr,
                         BaseSaveData::ErrorHandle fail = nullptr);
    static void LoadSlot(const std::string& slotName, BaseSaveData::SuccessHandle success = nullptr,
                         BaseSaveData::ErrorHandle fail = nullptr);
    static void DeleteSlot(const std::string& slotName, BaseSaveData::SuccessHandle success = nullptr,
                           BaseSaveData::ErrorHandle fail = nullptr);
    static bool HasSlot(const std::string& slotName);
    static void SlotChanged(const std::string& slotName) { OnSlotChangedHandle().Invoke(slotName); }

public:
    // One run's description store and listeners.
    struct RunData {
        std::shared_ptr<BaseSaveData> _slotDescriptionFile;
        std::shared_ptr<Keshgame::SlotDescriptionData> _slotDescriptionData;
        SlotHandle OnSlotChangedHandle;
        SlotHandle OnSlotSaveSuccessHandle;
        ErrorHandle OnSlotSaveFailHandle;
        SlotHandle OnSlotLoadSuccessHandle;
        ErrorHandle OnSlotLoadFailHandle;
        SlotHandle OnSlotDeleteSuccessHandle;
        ErrorHandle OnSlotDeleteFailHandle;
    };

private:
    static RunData& S() { return kesh::RunState::Get<RunData>(); }
};

}  // namespace Keshgame
