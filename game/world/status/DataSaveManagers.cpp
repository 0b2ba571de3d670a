/*
 * Keeps small pieces of saved state and converts them to and from JSON. Lights, texts and the prop
 * queue work on the record from Data(); while that is null, writes do nothing and reads give a
 * fallback. The light and text dictionaries come into being with the first write. The global
 * values hold a dictionary of their own instead: the load hook fills it, the save hook writes it
 * under KEY as JSON text, and the delete hook empties it.
 */
#include "game/world/status/DataSaveManagers.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Light2D.h"

namespace kesh {

namespace {
// Clamped to 0..1, then to the nearest of 0..255 (halves to even).
uint8_t Channel(float value) { return static_cast<uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void to_json(SaveJson& j, const Color32& c) { j = SaveJson{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
void from_json(const SaveJson& j, Color32& c) {
    ReadMember(j, "r", c.r);
    ReadMember(j, "g", c.g);
    ReadMember(j, "b", c.b);
    ReadMember(j, "a", c.a);
}
void to_json(SaveJson& j, const Light2DData& d) { j = SaveJson{{"Intensity", SaveFloat(d.Intensity)}, {"lightColor", d.lightColor}}; }
void from_json(const SaveJson& j, Light2DData& d) {
    ReadMember(j, "Intensity", d.Intensity);
    ReadMember(j, "lightColor", d.lightColor);
}
// A dictionary that was never made is written as null, which keeps it distinct from one that is
// empty.
void to_json(SaveJson& j, const Light2DGameData& d) {
    j = SaveJson::object();
    j["lightDict"] = d.lightDict ? DictJson(*d.lightDict) : SaveJson(nullptr);
}
// A missing or null member leaves lightDict as it was, so a fresh record stays without a
// dictionary.
void from_json(const SaveJson& j, Light2DGameData& d) {
    if (auto it = j.find("lightDict"); it != j.end() && !it->is_null()) d.lightDict = ReadDict<Light2DData>(*it);
}
void to_json(SaveJson& j, const TextDataDict& d) {
    j = SaveJson::object();
    j["textDict"] = d.textDict ? DictJson(*d.textDict) : SaveJson(nullptr);
}
void from_json(const SaveJson& j, TextDataDict& d) {
    if (auto it = j.find("textDict"); it != j.end() && !it->is_null()) d.textDict = ReadDict<std::string>(*it);
}
void to_json(SaveJson& j, const PropToGetData& d) { j = SaveJson{{"_data", d._data}}; }
void from_json(const SaveJson& j, PropToGetData& d) { ReadMember(j, "_data", d._data); }

// ---- lights -------------------------------------------------------------------------------------

Light2DData Light2DSaveManager::FromLight2D(const Light2D& light) {
    Color c = light.color;
    // A channel of 0.5 becomes 127.5, is stored as 128 and comes back from ToLight2D as about
    // 0.502. Channels above 1 are stored as 255, so the excess is lost; the intensity is kept as
    // it is.
    return {light.intensity, Color32{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}};
}

void Light2DSaveManager::ToLight2D(Light2D& light, const Light2DData& data) {
    light.intensity = data.Intensity;
    const Color32& c = data.lightColor;
    light.color = Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

void Light2DSaveManager::SaveLight2D(const std::string& sceneName, const std::string& lightName, const Light2D& light) {
    Light2DGameData* data = Data();
    if (!data) return;
    if (!data->lightDict) data->lightDict.emplace();
    (*data->lightDict)[sceneName + lightName] = FromLight2D(light);
    SetDirty();
}

// The fallback also goes through FromLight2D, so the colour is in 8-bit steps whether or not a
// record was found. The light itself is not changed.
Light2DData Light2DSaveManager::LoadLight2D(const std::string& sceneName, const std::string& lightName, const Light2D& light) const {
    const Light2DGameData* data = Data();
    if (data && data->lightDict) {
        auto it = data->lightDict->find(sceneName + lightName);
        if (it != data->lightDict->end()) return it->second;
    }
    return FromLight2D(light);
}

// A non-const light picks this overload, which changes the light in place; a const light picks the
// one above, which only returns the values.
void Light2DSaveManager::LoadLight2D(const std::string& sceneName, const std::string& lightName, Light2D& light) const {
    const Light2DGameData* data = Data();
    if (!data || !data->lightDict) return;
    auto it = data->lightDict->find(sceneName + lightName);
    if (it != data->lightDict->end()) ToLight2D(light, it->second);
}

// ---- texts --------------------------------------------------------------------------------------

void TmpTextManager::SaveText(const std::string& id, const std::string& text) {
    TextDataDict* data = Data();
    if (!data) return;
    if (!data->textDict) data->textDict.emplace();
    auto it = data->textDict->find(id);
    if (it != data->textDict->end() && it->second == text) return;
    // Not marked dirty: a text reaches the file with the next save made for another change.
    (*data->textDict)[id] = text;
}

std::string TmpTextManager::LoadText(const std::string& id, const std::string& defText) const {
    const TextDataDict* data = Data();
    if (!data || !data->textDict) return defText;
    auto it = data->textDict->find(id);
    return it == data->textDict->end() ? defText : it->second;
}

// ---- global data --------------------------------------------------------------------------------

std::string GlobalSaveData::Get(const std::string& key) const {
    if (!_data) return "";
    auto it = _data->find(key);
    return it == _data->end() ? "" : it->second;
}

void GlobalSaveData::Set(const std::string& key, const std::string& value) {
    // A value set before the first load is dropped. Starting a dictionary here would make
    // OnLoadAfterHandle take the data as loaded and skip the stored entry.
    if (!_data) return;
    (*_data)[key] = value;
    SetDirty();
}

void GlobalSaveData::OnLoadAfterHandle(const std::string& slotName) {
    SubSaveData::OnLoadAfterHandle(slotName);
    // A dictionary already in memory wins over the slot's entry. Without an owner _data stays
    // unset, so a later load can still read.
    if (_data || !Owner()) return;
    std::optional<OrderedDict<std::string>> read = ReadSaveEntry<OrderedDict<std::string>>(*Owner(), KEY, ReadDict<std::string>);
    // When no entry can be read the dictionary is set but empty, which counts as loaded: Set works
    // from here on and later loads do not read again.
    _data = read ? std::move(*read) : OrderedDict<std::string>{};
}

void GlobalSaveData::OnSaveBeforeHandle(const std::string& slotName) {
    SubSaveData::OnSaveBeforeHandle(slotName);
    // Before the first load there is nothing to write, so the entry already stored is not replaced
    // by an empty one.
    if (_data && Owner()) Owner()->SetString(KEY, DictJson(*_data).dump());
}

void GlobalSaveData::OnDataDeletedHandle() {
    SubSaveData::OnDataDeletedHandle();
    // Set to an empty dictionary rather than to nullopt, so the data still counts as loaded and
    // Set keeps working.
    _data = OrderedDict<std::string>{};
}

// ---- prop queue ---------------------------------------------------------------------------------

void PropToGetSaveManager::Add(const std::string& id) {
    PropToGetData* data = Data();
    // An id is refused only while it is waiting; once DeQueue has taken it out, it can be added
    // again.
    if (!data || id.empty() || std::find(data->_data.begin(), data->_data.end(), id) != data->_data.end()) return;
    // Not marked dirty, as the texts: the queue rides on the next save.
    data->_data.push_back(id);
}

std::string PropToGetSaveManager::DeQueue() {
    PropToGetData* data = Data();
    if (!data || data->_data.empty()) return "";
    std::string id = data->_data.front();
    data->_data.erase(data->_data.begin());
    return id;
}

}  // namespace kesh
