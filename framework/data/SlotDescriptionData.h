#pragma once
// SlotDescriptionData: the sub-save-data of the slot description store. It keeps a description
// text per save slot under one key, as a JSON object from slot name to text, and caches the
// pictures the working store saved with those slots.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/SlotParamData.h"
#include "framework/data/SubSaveData.h"

namespace Keshgame {

class SlotDescriptionData : public SubSaveData<SlotDescriptionData> {
public:
    static constexpr const char* SLOT_DESCRIPTION_KEY = "SlotDescription";

    SlotDescriptionData() = default;

    // An empty text changes nothing; else the text is kept and the description store written at once.
    void SaveSlotParam(const std::string& slotName, const std::string& info);
    void DeleteSlotParam(const std::string& slotName);
    void ReloadSlotParam(const std::string& slotName);
    void CacheSlotSaveParams();

    bool HasSlotParam(const std::string& slotName) const;
    std::string GetSlotParam(const std::string& slotName) const;
    // The cached picture of the slot, or null.
    const SlotSaveParam* GetSlotSaveParam(const std::string& slotName) const;
    // None when the slot has no description.
    std::unique_ptr<SlotParamData> GetSlotParamData(const std::string& slotName) const;

    int ExistSlotCount() const { return _slotDatas ? static_cast<int>(_slotDatas->size()) : 0; }
    // Absent before the first load.
    const std::optional<std::map<std::string, std::string>>& SlotDatas() const { return _slotDatas; }

protected:
    void OnSaveBeforeHandle(const std::string& slotName) override;
    void OnLoadAfterHandle(const std::string& slotName) override;

private:
    std::optional<std::map<std::string, std::string>> _slotDatas;
    std::map<std::string, SlotSaveParam> _cacheSlotSaveParams;
};

}  // namespace Keshgame
