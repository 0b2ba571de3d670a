/*
 * Keeps the slot descriptions in step with the owning store. A load parses the JSON text under one
 * key into a map, then refills the picture cache. Later edits change the map and save at once, and
 * the hook before each save turns the map back into text. The map stays absent until the first
 * load or the first saved description, and the queries treat absent like empty.
 */
#include "framework/data/SlotDescriptionData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"

namespace Keshgame {

void SlotDescriptionData::SaveSlotParam(const std::string& slotName, const std::string& info) {
    if (info.empty()) return;
    if (!_slotDatas) _slotDatas.emplace();
    (*_slotDatas)[slotName] = info;
    // The text must already be in the map here, since the reload skips slots without a
    // description.
    ReloadSlotParam(slotName);
    SaveNow();
}

void SlotDescriptionData::DeleteSlotParam(const std::string& slotName) {
    // Passing this test also proves the map exists, so the erase below may dereference it. An
    // unknown slot causes no write.
    if (!HasSlotParam(slotName)) return;
    _slotDatas->erase(slotName);
    _cacheSlotSaveParams.erase(slotName);
    SaveNow();
}

void SlotDescriptionData::ReloadSlotParam(const std::string& slotName) {
    if (!HasSlotParam(slotName) || !owner) return;
    // The pictures of all slots share one folder beside the store files, so the description
    // store finds those the working store wrote.
    SlotSaveParam param = owner->Internal_LoadSlotSaveParam(slotName);
    // A slot without a picture gets no new cache entry, so GetSlotSaveParam gives null for a slot
    // never cached.
    if (param.iconPng.empty()) return;
    _cacheSlotSaveParams[slotName] = std::move(param);
}

void SlotDescriptionData::CacheSlotSaveParams() {
    _cacheSlotSaveParams.clear();
    if (!_slotDatas) return;
    for (const auto& [slot, text] : *_slotDatas) ReloadSlotParam(slot);
}

bool SlotDescriptionData::HasSlotParam(const std::string& slotName) const { return _slotDatas && _slotDatas->count(slotName) > 0; }

std::string SlotDescriptionData::GetSlotParam(const std::string& slotName) const {
    if (!HasSlotParam(slotName)) return "";
    return _slotDatas->at(slotName);
}

// The pointer goes into the cache map, so it holds only until that slot is deleted or the cache is
// rebuilt by a load.
const SlotSaveParam* SlotDescriptionData::GetSlotSaveParam(const std::string& slotName) const {
    auto it = _cacheSlotSaveParams.find(slotName);
    return it == _cacheSlotSaveParams.end() ? nullptr : &it->second;
}

std::unique_ptr<SlotParamData> SlotDescriptionData::GetSlotParamData(const std::string& slotName) const {
    if (!HasSlotParam(slotName)) return nullptr;
    auto data = std::make_unique<SlotParamData>();
    if (const SlotSaveParam* picture = GetSlotSaveParam(slotName)) data->iconPng = picture->iconPng;
    data->info = GetSlotParam(slotName);
    return data;
}

void SlotDescriptionData::OnSaveBeforeHandle(const std::string&) {
    // With no map yet, the key is left as it is, so a save before the first load does not replace
    // stored descriptions with an empty object.
    if (!_slotDatas || !owner) return;
    owner->SetString(SLOT_DESCRIPTION_KEY, nlohmann::json(*_slotDatas).dump());
}

void SlotDescriptionData::OnLoadAfterHandle(const std::string&) {
    // Starts from a fresh map, so descriptions from an earlier load do not remain when the key is
    // missing or unreadable.
    _slotDatas.emplace();
    std::string text = owner ? owner->GetString(SLOT_DESCRIPTION_KEY, "") : "";
    if (!text.empty()) {
        // For example, {"a":"x","b":3} keeps only slot a. A JSON null counts as no descriptions
        // and is not logged.
        std::optional<nlohmann::json> j = kesh::JsonIO::Parse(text, true);
        if (j && j->is_object()) {
            // Lenient: members that are not texts are skipped.
            for (auto& [slot, value] : j->items())
                if (value.is_string()) (*_slotDatas)[slot] = value.get<std::string>();
        } else if (!j || !j->is_null()) {
            kesh::Debug::LogError(std::string("[Error]") + SLOT_DESCRIPTION_KEY + " is not a JSON object: " + text);
        }
    }
    // Runs last because the cache is filled by walking the map just read.
    CacheSlotSaveParams();
}

}  // namespace Keshgame
