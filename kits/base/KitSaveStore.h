#pragma once
// A kit's key/value store: a pluggable save file behind a static facade. Every key is prefixed
// with Kit::savePrefix, and with the file's account and "_" when it has one, so kits and accounts
// share the preference store without touching each other's keys. Each kit instantiates these
// under its own names (AntiBaseSaveFile, AntiSaveSystem, ...).

#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/RunState.h"
#include "engine/platform/PreferenceStore.h"

namespace kesh {

// Decimal text in the C locale; false unless the whole text is a number.
bool KitParseNumber(std::string_view text, int& out);
bool KitParseNumber(std::string_view text, float& out);
std::string KitNumberText(int value);
std::string KitNumberText(float value);

template <class Kit>
class KitBaseSaveFile {
public:
    // An empty account keeps the keys shared by every account.
    explicit KitBaseSaveFile(std::string account = "") : _account(std::move(account)) {}
    virtual ~KitBaseSaveFile() = default;

    std::string ExchangeKey(std::string_view key) const {
        std::string full = Kit::savePrefix;
        if (!_account.empty()) full += _account + "_";
        full += key;
        return full;
    }
    const std::string& Account() const { return _account; }

    void SetString(std::string_view key, std::string_view value) { SetStringImplement(ExchangeKey(key), value); }
    std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return GetStringImplement(ExchangeKey(key), defaultValue);
    }
    void SetFloat(std::string_view key, float value) { SetFloatImplement(ExchangeKey(key), value); }
    float GetFloat(std::string_view key, float defaultValue = 0) { return GetFloatImplement(ExchangeKey(key), defaultValue); }
    void SetInt(std::string_view key, int value) { SetIntImplement(ExchangeKey(key), value); }
    int GetInt(std::string_view key, int defaultValue = 0) { return GetIntImplement(ExchangeKey(key), defaultValue); }
    void Save() { SaveNowImplement(); }

protected:
    // These receive the full key.
    virtual void SetStringImplement(const std::string& key, std::string_view value) = 0;
    virtual std::string GetStringImplement(const std::string& key, std::string_view defaultValue) = 0;
    virtual void SetFloatImplement(const std::string& key, float value) = 0;
    virtual float GetFloatImplement(const std::string& key, float defaultValue) = 0;
    virtual void SetIntImplement(const std::string& key, int value) = 0;
    virtual int GetIntImplement(const std::string& key, int defaultValue) = 0;
    virtual void SaveNowImplement() = 0;

    std::string _account;
};

// Straight to the platform's preference store.
template <class Kit>
class KitSaveFileForPreferences : public KitBaseSaveFile<Kit> {
public:
    using KitBaseSaveFile<Kit>::KitBaseSaveFile;

protected:
    void SetStringImplement(const std::string& key, std::string_view value) override { PreferenceStore::SetString(key, value); }
    std::string GetStringImplement(const std::string& key, std::string_view defaultValue) override {
        return PreferenceStore::GetString(key, defaultValue);
    }
    void SetFloatImplement(const std::string& key, float value) override { PreferenceStore::SetFloat(key, value); }
    float GetFloatImplement(const std::string& key, float defaultValue) override { return PreferenceStore::GetFloat(key, defaultValue); }
    void SetIntImplement(const std::string& key, int value) override { PreferenceStore::SetInt(key, value); }
    int GetIntImplement(const std::string& key, int defaultValue) override { return PreferenceStore::GetInt(key, defaultValue); }
    void SaveNowImplement() override { PreferenceStore::Save(); }
};

// In memory only, for tests and guests: values as text; a number that does not parse reads as 0.
template <class Kit>
class KitDictionarySaveFile : public KitBaseSaveFile<Kit> {
public:
    KitDictionarySaveFile() : KitBaseSaveFile<Kit>("") {}

    std::map<std::string, std::string, std::less<>> cacheData;

    bool HasData(std::string_view fullKey) const { return cacheData.find(fullKey) != cacheData.end(); }

protected:
    void SetStringImplement(const std::string& key, std::string_view value) override { cacheData[key] = std::string(value); }
    std::string GetStringImplement(const std::string& key, std::string_view defaultValue) override {
        auto it = cacheData.find(key);
        return it == cacheData.end() ? std::string(defaultValue) : it->second;
    }
    void SetFloatImplement(const std::string& key, float value) override { cacheData[key] = KitNumberText(value); }
    float GetFloatImplement(const std::string& key, float defaultValue) override { return Number(key, defaultValue); }
    void SetIntImplement(const std::string& key, int value) override { cacheData[key] = KitNumberText(value); }
    int GetIntImplement(const std::string& key, int defaultValue) override { return Number(key, defaultValue); }
    void SaveNowImplement() override {}

private:
    template <class T>
    T Number(const std::string& key, T defaultValue) const {
        auto it = cacheData.find(key);
        if (it == cacheData.end()) return defaultValue;
        T value{};
        return KitParseNumber(it->second, value) ? value : T{};
    }
};

// The facade every read and write of the kit goes through.
template <class Kit>
class KitSaveSystem {
public:
    using SaveFileType = KitBaseSaveFile<Kit>;

    // The installed file; a preference-store file without an account on first use.
    static SaveFileType& SaveFile() {
        if (!_saveFile()) _saveFile() = std::make_shared<KitSaveFileForPreferences<Kit>>("");
        return *_saveFile();
    }
    // None puts the default back on next use; values already written stay in the old file.
    static void SetCustomSaveFile(std::shared_ptr<SaveFileType> saveFile) { _saveFile() = std::move(saveFile); }

    static void SetString(std::string_view key, std::string_view value) { SaveFile().SetString(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return SaveFile().GetString(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { SaveFile().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0) { return SaveFile().GetFloat(key, defaultValue); }
    static void SetInt(std::string_view key, int value) { SaveFile().SetInt(key, value); }
    static int GetInt(std::string_view key, int defaultValue = 0) { return SaveFile().GetInt(key, defaultValue); }
    static void Save() { SaveFile().Save(); }

private:
    static std::shared_ptr<SaveFileType>& _saveFile() { return Run()._saveFile; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        std::shared_ptr<SaveFileType> _saveFile;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh
