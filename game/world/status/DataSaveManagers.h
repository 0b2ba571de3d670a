#pragma once
// The small data managers of the working store: saved 2D lights, saved texts, the global
// key/value data and the queue of prop items waiting to be handed out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/world/status/BaseGameSaveManager.h"

namespace kesh {

class Light2D;

struct Light2DData {
    float Intensity = 0;
    Color32 lightColor;
};

struct Light2DGameData {
    // Scene name + light name; missing until the first light is saved.
    std::optional<OrderedDict<Light2DData>> lightDict;
};

// Lights by scene and name; nothing in the game reads them back yet.
class Light2DSaveManager : public BaseGameSaveManager<Light2DSaveManager, Light2DGameData> {
public:
    std::string SaveKey() const override { return "Light2DSaveManager"; }

    // Intensity and 8-bit colour; nothing before the first load. Marks dirty, posts nothing.
    void SaveLight2D(const std::string& sceneName, const std::string& lightName, const Light2D& light);
    // The stored record, or the light's current values.
    Light2DData LoadLight2D(const std::string& sceneName, const std::string& lightName, const Light2D& light) const;
    // Applies the stored record, when there is one.
    void LoadLight2D(const std::string& sceneName, const std::string& lightName, Light2D& light) const;
    static void ToLight2D(Light2D& light, const Light2DData& data);
    static Light2DData FromLight2D(const Light2D& light);
};

struct TextDataDict {
    std::optional<OrderedDict<std::string>> textDict;
};

class TmpTextManager : public BaseGameSaveManager<TmpTextManager, TextDataDict> {
public:
    std::string SaveKey() const override { return "TmpTextManager"; }

    // Adds or replaces the text and marks the manager dirty when it changed.
    void SaveText(const std::string& id, const std::string& text);
    std::string LoadText(const std::string& id, const std::string& defText) const;
};

// Free text values by key, kept across chapter slot switches: the entry is read only on the
// first load of the run, so the dictionary in memory goes into whichever slot is saved next.
class GlobalSaveData : public Keshgame::SubSaveData<GlobalSaveData> {
public:
    static constexpr const char* KEY = "Global_Savedata";

    // The empty text when absent.
    std::string Get(const std::string& key) const;
    // Nothing before the first load.
    void Set(const std::string& key, const std::string& value);
    bool HasData() const { return _data.has_value(); }

protected:
    void OnLoadAfterHandle(const std::string& slotName) override;
    void OnSaveBeforeHandle(const std::string& slotName) override;
    void OnDataDeletedHandle() override;

private:
    std::optional<OrderedDict<std::string>> _data;
};

struct PropToGetData {
    std::vector<std::string> _data;
};

// Prop item ids waiting for the prop-get window, in arrival order.
class PropToGetSaveManager : public BaseGameSaveManager<PropToGetSaveManager, PropToGetData> {
public:
    std::string SaveKey() const override { return "PropToGet"; }

    // Appends unless empty or queued already; marks dirty on a change.
    void Add(const std::string& id);
    // The first id, removed; the empty text when none is queued.
    std::string DeQueue();
    int Count() const { return Data() ? static_cast<int>(Data()->_data.size()) : 0; }
};

void to_json(SaveJson& j, const Color32& c);
void from_json(const SaveJson& j, Color32& c);
void to_json(SaveJson& j, const Light2DData& d);
void from_json(const SaveJson& j, Light2DData& d);
void to_json(SaveJson& j, const Light2DGameData& d);
void from_json(const SaveJson& j, Light2DGameData& d);
void to_json(SaveJson& j, const TextDataDict& d);
void from_json(const SaveJson& j, TextDataDict& d);
void to_json(SaveJson& j, const PropToGetData& d);
void from_json(const SaveJson& j, PropToGetData& d);

}  // namespace kesh
