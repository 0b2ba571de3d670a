#pragma once
// BaseFileSaveData: a save store whose whole content is a dictionary of text entries, written as
// one JSON object of strings (keys and values optionally enciphered). SaveDataForFile keeps that
// dictionary in a file under "<save path>/savedatas", one more file per slot, a PNG per slot and
// time-stamped backups in "<save path>/savedatas_backup".

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "framework/data/BaseSaveData.h"

namespace Keshgame {

class SaveSettingForFile : public BaseSaveSetting {
public:
    // Copy the file to the backup folder whenever it is opened for loading.
    bool autoBackup = false;
};

class BaseFileSaveData : public BaseAutoSaveData {
public:
    using BaseAutoSaveData::BaseAutoSaveData;

    void SetData(const std::string& key, const std::string& value) override;
    void SetData(const std::string& key, float value) override;
    void SetData(const std::string& key, int value) override;
    std::string GetData(const std::string& key, const std::string& defaultValue) override;
    float GetData(const std::string& key, float defaultValue) override;
    int GetData(const std::string& key, int defaultValue) override;
    bool HasData(const std::string& key) override;
    void DeleteData(const std::string& key) override;
    void DeleteAllData() override;

    // False (and an error log) when the text is not a JSON object of strings; the content is then unchanged.
    bool SetJsonData(const std::string& text);
    // Reads a JSON object of strings; the empty text and null give no entries.
    // Reads a JSON object of strings; false (with an error line unless quiet) when the text is not one.
    static bool ParseJsonData(const std::string& text, std::map<std::string, std::string>& out, bool quiet = false);
    std::string JsonData() const;
    std::vector<unsigned char> JsonBytes() const { return StringToBytes(JsonData()); }
    void LoadSaveData(const std::string& json, const std::string& slotName) { LoadDataSuccess(json, slotName); }
    void LoadSaveData(const std::vector<unsigned char>& bytes, const std::string& slotName) {
        LoadDataSuccess(BytesToString(bytes), slotName);
    }
    EncryptType CurrentEncryptType() const { return _saveSetting->encryptType; }
    void ResolveEncrypt(std::string& text) const;
    void ResolveDecrypt(std::string& text) const;

    // The length-prefixed text form: a 7-bit-group byte count, then the UTF-8 bytes.
    static std::vector<unsigned char> StringToBytes(const std::string& text);
    static std::string BytesToString(const std::vector<unsigned char>& bytes);

    const std::map<std::string, std::string>& CacheData() const { return cacheData; }

protected:
    void OnDataLoadedHandle(const std::string& data, const std::string& slotName) override;
    void CacheValue(std::string key, std::string value);
    std::string StoredKey(const std::string& key) const;

    std::map<std::string, std::string> cacheData;
};

class SaveDataForFile : public BaseFileSaveData {
public:
    SaveDataForFile(std::string userId, std::string savePath, std::string fileName, std::shared_ptr<BaseSaveSetting> setting);
    ~SaveDataForFile() override;

    std::string FolderPath() const { return _savePath + "/savedatas"; }
    std::string FileName() const { return _userId().empty() ? _fileName : _fileName + "_" + _userId(); }
    std::string CaptureFolder() const { return FolderPath() + "/capture/"; }
    std::string BackupFolderPath() const { return _savePath + "/savedatas_backup"; }
    // Named by the local time now: year, month, day, hour and minute without leading zeros.
    std::string BackupFilePath() const;
    const std::string& BaseFolderPath() const { return _savePath; }
    const std::string& InitSavePath() const { return _savePath; }
    const std::string& InitFileName() const { return _fileName; }
    std::string GetFileName(const std::string& slotName) const { return slotName.empty() ? FileName() : FileName() + "_" + slotName; }
    std::string GetFilePath(const std::string& slotName) const { return FolderPath() + "/" + GetFileName(slotName) + ".sav"; }
    std::string GetCapturePath(const std::string& slotName) const { return CaptureFolder() + slotName + ".png"; }
    SaveSettingForFile* CurrentSetting() const { return dynamic_cast<SaveSettingForFile*>(_saveSetting.get()); }

    bool IsSupportSlot() const override { return true; }
    void SaveSlotCapture(const std::string& slotName, const std::vector<unsigned char>& png);
    // Empty when the picture is missing or unreadable.
    std::vector<unsigned char> LoadSlotCapture(const std::string& slotName);
    static std::optional<std::vector<unsigned char>> ReadFile(const std::string& path);
    static bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes);
    void BackUpSaveFile(const std::string& filePath);
    // Removes the writer's temporary files of this store that an earlier run left behind (a kill
    // between writing and renaming); runs when the store opens. Returns how many went.
    int RemoveLeftoverTemps();

    // Tests: the local time used for backup names (default: now).
    static std::function<std::tm()>& Internal_Clock() { return Run().Internal_Clock; }

protected:
    void OnLoadDataHandle(const std::string& slotName) override;
    void OnSaveDataHandle(const std::string& slotName, const SlotSaveParam* param) override;
    void OnDeleteSlotHandle(const std::string& slotName) override;
    void OnDeleteSaveFileHandle() override;
    bool OnHasSlotHandle(const std::string& slotName) override;
    SlotSaveParam OnLoadSlotSaveParamHandle(const std::string& slotName) override;

private:
    const std::string& _userId() const { return UserId(); }
    // Empty when the slot name stays a plain file name in the save folder, else the logged refusal.
    std::string SlotRefusal(const std::string& slotName) const;
    void KeepCorruptFile(const std::string& path, const std::string& slotName);
    std::optional<std::string> ReadSaveText(const std::string& path, const std::vector<uint8_t>& bytes);
    std::string _savePath;
    std::string _fileName;

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        std::function<std::tm()> Internal_Clock;
    };
    static RunData& Run() { return kesh::RunState::Get<RunData>(); }
};

}  // namespace Keshgame
