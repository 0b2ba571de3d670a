/*
 * Holds a save as string entries in memory and moves it to and from disk as one JSON object of
 * strings. With DES set, keys and values are enciphered on their way into the map, so the map and
 * the file share one form and only the getters decipher. A load checks the slot name, may back the
 * file up, and parses the whole file before it reports success; a file that does not parse is
 * moved aside. A save serialises the map and replaces the file atomically. Slot names go through
 * SlotRefusal before a path is built from them.
 */
#include "framework/data/SaveDataForFile.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/ConfinedPath.h"
#include "engine/core/JsonIO.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "framework/data/DesHelper.h"

namespace fs = std::filesystem;

namespace Keshgame {

namespace {
// Without a precision, to_chars writes the shortest text that reads back as the same float,
// whatever the locale: 0.1f becomes "0.1". It adds no terminator, so the end comes from r.ptr.
std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Parses the whole text as a number; 0 when it does not parse.
template <class N>
N ParseNumber(const std::string& text) {
    N value{};
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    // from_chars accepts neither leading spaces nor a plus sign, so both are stepped over first: "
    // +5" reads as 5.
    if (b < e && *b == '+') ++b;
    auto r = std::from_chars(b, e, value);
    // from_chars stops at the first character it cannot use, so the end check makes "12x" read as
    // 0 rather than 12. A number out of range also gives 0.
    if (r.ec != std::errc() || r.ptr != e) return N{};
    return value;
}

std::tm LocalNow() {
    // An installed clock takes precedence over the system time, and its result is used as it is,
    // with no time zone step.
    if (SaveDataForFile::Internal_Clock()) return SaveDataForFile::Internal_Clock()();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string Stamp(const std::tm& tm) {
    // tm counts years from 1900 and months from 0. 11 January 2024 10:30 gives "20241111030", and
    // so does 1 November 2024 10:30.
    return std::to_string(tm.tm_year + 1900) + std::to_string(tm.tm_mon + 1) + std::to_string(tm.tm_mday) + std::to_string(tm.tm_hour) +
           std::to_string(tm.tm_min);
}

bool SameMinute(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour && a.tm_min == b.tm_min;
}

// When this run started: a temporary file of the writer older than this is a leftover of an
// earlier run that stopped between writing and renaming.
const fs::file_time_type runStart = fs::file_time_type::clock::now();

bool AllDigits(std::string_view s) {
    // Refusing the empty string keeps a name with no digits before or after its underscore from
    // passing as a writer's file.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "<file>[_<slot>].sav.tmp<pid>_<n>", the names the atomic writer gives its temporary files.
bool IsWriterTemp(std::string_view name, std::string_view fileName) {
    constexpr std::string_view mark = ".sav.tmp";
    size_t at = name.rfind(mark);
    if (at == std::string_view::npos) return false;
    // For the file name "save", "save_a.sav.tmp12_3" splits into the stem "save_a" and the tail
    // "12_3".
    std::string_view stem = name.substr(0, at), tail = name.substr(at + mark.size());
    size_t under = tail.find('_');
    if (under == std::string_view::npos || !AllDigits(tail.substr(0, under)) || !AllDigits(tail.substr(under + 1))) return false;
    if (stem.substr(0, fileName.size()) != fileName) return false;
    // The stem must end after the file name or go on with an underscore, so the store "save" does
    // not claim "save2.sav.tmp1_1".
    return stem.size() == fileName.size() || stem[fileName.size()] == '_';
}

// The local minute of a file's last write, in the form SameMinute compares. The file clock may
// count from another epoch than the system clock, hence the conversion. A time that cannot be read
// becomes the file clock's epoch instead of an error.
std::tm FileMinute(const std::string& path) {
    auto ft = kesh::FileSystem::LastWriteTime(path).value_or(fs::file_time_type{});
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(ft));
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

// ---- BaseFileSaveData ---------------------------------------------------------------------------

std::string BaseFileSaveData::StoredKey(const std::string& key) const {
    // Lookups compare enciphered keys, so they depend on equal keys giving equal cipher text.
    // Changing the key or IV while entries are cached would make those entries unreachable.
    std::string k = key;
    ResolveEncrypt(k);
    return k;
}

// Takes copies because both strings are enciphered in place. It does not trigger AutoSave; SetData
// does that after the entry is stored.
void BaseFileSaveData::CacheValue(std::string key, std::string value) {
    ResolveEncrypt(key);
    ResolveEncrypt(value);
    cacheData[key] = std::move(value);
}

void BaseFileSaveData::SetData(const std::string& key, const std::string& value) {
    CacheValue(key, value);
    AutoSave();
}

// Numbers are stored as text, so the string, float and int getters can all read the same entry.
void BaseFileSaveData::SetData(const std::string& key, float value) { SetData(key, FloatText(value)); }
void BaseFileSaveData::SetData(const std::string& key, int value) { SetData(key, std::to_string(value)); }

std::string BaseFileSaveData::GetData(const std::string& key, const std::string& defaultValue) {
    auto it = cacheData.find(StoredKey(key));
    if (it == cacheData.end()) return defaultValue;
    // Deciphers a copy, so the cached entry keeps the form in which it will be written.
    std::string value = it->second;
    ResolveDecrypt(value);
    return value;
}

float BaseFileSaveData::GetData(const std::string& key, float defaultValue) {
    // Presence is checked apart from the value: a missing key gives the default, while a stored
    // "abc" gives 0 even when the default is 5.
    if (!HasData(key)) return defaultValue;
    return ParseNumber<float>(GetData(key, std::string()));
}

int BaseFileSaveData::GetData(const std::string& key, int defaultValue) {
    if (!HasData(key)) return defaultValue;
    return ParseNumber<int>(GetData(key, std::string()));
}

bool BaseFileSaveData::HasData(const std::string& key) { return cacheData.count(StoredKey(key)) > 0; }

void BaseFileSaveData::DeleteData(const std::string& key) {
    auto it = cacheData.find(StoredKey(key));
    // Nothing changed, so no save is triggered.
    if (it == cacheData.end()) return;
    cacheData.erase(it);
    AutoSave();
}

void BaseFileSaveData::DeleteAllData() {
    cacheData.clear();
    AutoSave();
}

bool BaseFileSaveData::SetJsonData(const std::string& text) {
    // Parses into a separate map and swaps it in only on success, so bad text leaves the current
    // entries alone. The strings are taken as already in stored form: they are not enciphered
    // again, and no AutoSave follows.
    std::map<std::string, std::string> next;
    if (!ParseJsonData(text, next)) return false;
    cacheData = std::move(next);
    return true;
}

bool BaseFileSaveData::ParseJsonData(const std::string& text, std::map<std::string, std::string>& next, bool quiet) {
    // After a false return, next may hold the members read before the bad one, so callers must not
    // use it then. Empty text and a JSON null both count as a save with no entries.
    next.clear();
    if (text.empty()) return true;
    std::optional<nlohmann::json> j = kesh::JsonIO::Parse(text, true);
    if (j && j->is_null()) return true;
    if (!j || !j->is_object()) {
        if (!quiet) kesh::Debug::LogError("[Error]save data is not a JSON object");
        return false;
    }
    for (auto& [k, v] : j->items()) {
        // One member of another kind refuses the whole save: {"a":"1","b":2} fails at b instead of
        // loading a alone.
        if (!v.is_string()) {
            if (!quiet) kesh::Debug::LogError("[Error]save data member " + k + " is not a string");
            return false;
        }
        next[k] = v.get<std::string>();
    }
    return true;
}

namespace {
// Writes `text` as a JSON string at `w` and returns the end. Save values are mostly JSON text
// themselves, so this runs over every byte of a save: quotes, backslashes and control characters
// are escaped, the rest (UTF-8 included) is copied. `w` has room for 6 bytes per input byte + 2.
char* WriteJsonString(char* w, const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    *w++ = '"';
    // The unsigned type matters: where char is signed, UTF-8 bytes from 0x80 up would be negative,
    // fall below 0x20 and be escaped.
    for (unsigned char c : text) {
        if (c >= 0x20 && c != '"' && c != '\\') {
            *w++ = static_cast<char>(c);
            continue;
        }
        *w++ = '\\';
        switch (c) {
            case '"':
                *w++ = '"';
                break;
            case '\\':
                *w++ = '\\';
                break;
            case '\n':
                *w++ = 'n';
                break;
            case '\r':
                *w++ = 'r';
                break;
            case '\t':
                *w++ = 't';
                break;
            default:
                *w++ = 'u', *w++ = '0', *w++ = '0';
                *w++ = hex[c >> 4];
                *w++ = hex[c & 15];
        }
    }
    *w++ = '"';
    return w;
}
}  // namespace

std::string BaseFileSaveData::JsonData() const {
    size_t room = 2;
    // The worst case is six bytes for each input byte, plus four quotes, a colon and a comma per
    // entry; the initial 2 is for the braces. For {"a":"b"} this reserves 20 bytes and uses 9.
    // WriteJsonString does not check bounds, so a longer escape or added spacing needs a larger
    // sum here.
    for (const auto& [k, v] : cacheData) room += (k.size() + v.size()) * 6 + 6;
    std::string out(room, '\0');
    char* w = out.data();
    *w++ = '{';
    for (const auto& [k, v] : cacheData) {
        // The pointer is one past the start only until the first entry is written, so each later
        // entry gets a comma before it.
        if (w != out.data() + 1) *w++ = ',';
        w = WriteJsonString(w, k);
        *w++ = ':';
        w = WriteJsonString(w, v);
    }
    *w++ = '}';
    // Cuts off the unused reserve, which would otherwise stay in the text as zero bytes.
    out.resize(static_cast<size_t>(w - out.data()));
    return out;
}

// Empty text is valid here and clears the map, so a load that found no content leaves no old
// entries behind.
void BaseFileSaveData::OnDataLoadedHandle(const std::string& data, const std::string&) { SetJsonData(data); }

void BaseFileSaveData::ResolveEncrypt(std::string& text) const {
    if (_saveSetting->encryptType != EncryptType::DES) return;
    std::string out = tavrin::Encryption::DesHelper::Encrypt(text, _saveSetting->encryptKey, _saveSetting->encryptIV);
    if (!out.empty()) text = std::move(out);
}

void BaseFileSaveData::ResolveDecrypt(std::string& text) const {
    if (_saveSetting->encryptType != EncryptType::DES) return;
    // An empty result can be a genuine empty value, so failure is told by this flag and not by the
    // text.
    bool ok = false;
    std::string out =
        tavrin::Encryption::DesHelper::Decrypt(text, _saveSetting->encryptKey, _saveSetting->encryptIV, tavrin::Encryption::CipherMode::CBC,
                                               tavrin::Encryption::PaddingMode::PKCS7, &ok);
    if (!ok) kesh::Debug::LogError("save data entry does not decipher with the configured key");
    text = std::move(out);
}

// Writes the length in groups of seven bits, lowest first, with the high bit set while more
// follow, then the text. A length of 300 becomes 0xAC 0x02. The loop runs at least once, so empty
// text becomes a single zero byte.
std::vector<unsigned char> BaseFileSaveData::StringToBytes(const std::string& text) {
    std::vector<unsigned char> out;
    size_t n = text.size();
    do {
        unsigned char b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        out.push_back(b);
    } while (n);
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

std::string BaseFileSaveData::BytesToString(const std::vector<unsigned char>& bytes) {
    size_t n = 0, i = 0;
    int shift = 0;
    // Reads at most five prefix bytes (shifts 0 to 28) and stops after the first one without the
    // high bit: 0xAC 0x02 gives 44 + 2 * 128 = 300.
    for (; i < bytes.size() && shift < 35; ++i, shift += 7) {
        n |= static_cast<size_t>(bytes[i] & 0x7F) << shift;
        if (!(bytes[i] & 0x80)) {
            ++i;
            break;
        }
    }
    // Comparing with the bytes left avoids adding i to a huge length, which could wrap. A content
    // cut short gives the empty string; bytes beyond the stated length are ignored.
    if (i > bytes.size() || n > bytes.size() - i) return {};
    return std::string(bytes.begin() + static_cast<long>(i), bytes.begin() + static_cast<long>(i + n));
}

// ---- SaveDataForFile ----------------------------------------------------------------------------

SaveDataForFile::SaveDataForFile(std::string userId, std::string savePath, std::string fileName, std::shared_ptr<BaseSaveSetting> setting)
    : BaseFileSaveData(std::move(userId), std::move(setting)), _savePath(std::move(savePath)), _fileName(std::move(fileName)) {
    RemoveLeftoverTemps();
    Internal_Construct();
}

int SaveDataForFile::RemoveLeftoverTemps() {
    int removed = 0;
    for (const std::string& path : kesh::FileSystem::List(FolderPath(), "*.sav.tmp*")) {
        // The listing pattern is broad and also matches other stores in the folder; this test
        // narrows it to names built on this store's file name.
        if (!IsWriterTemp(fs::path(path).filename().string(), FileName())) continue;
        auto written = kesh::FileSystem::LastWriteTime(path);
        // A file written during this run may still be waiting for its rename, so it stays, as does
        // one whose time cannot be read.
        if (!written || *written >= runStart) continue;
        if (kesh::FileSystem::Delete(path)) {
            ++removed;
            LogInfo("removed the leftover " + path);
        }
    }
    return removed;
}

// Returns the reason a slot name may not be used, already logged, or empty text when it may. The
// name must lead to a place inside the save folder. Callers test the result before they build a
// path from the name.
std::string SaveDataForFile::SlotRefusal(const std::string& slotName) const {
    if (slotName.empty()) return {};  // the store's own file
    kesh::ConfinedPath placed = kesh::ConfinedPath::Inside(FolderPath(), slotName, "save slot name", true);
    if (placed) return {};
    kesh::Debug::LogError(placed.error);
    return placed.error;
}

SaveDataForFile::~SaveDataForFile() = default;

std::string SaveDataForFile::BackupFilePath() const { return BackupFolderPath() + "/" + FileName() + "_" + Stamp(LocalNow()) + ".sav"; }

void SaveDataForFile::BackUpSaveFile(const std::string& filePath) {
    kesh::FileSystem::CreateDirectories(BackupFolderPath());
    std::tm now = LocalNow();
    std::string target = BackupFilePath();
    // The stamp has no leading zeros, so different minutes can share a name: never replace a
    // backup of another minute, give the new one a counter instead.
    if (kesh::FileSystem::FileExists(target) && !SameMinute(FileMinute(target), now)) {
        std::string base = BackupFolderPath() + "/" + FileName() + "_" + Stamp(now);
        // Stops at the first free name or at a backup from this same minute, which the copy then
        // overwrites. Repeated loads within a minute thus share one backup, while a clash such as
        // 11 January and 1 November moves on to "_1".
        for (int n = 1;; ++n) {
            target = base + "_" + std::to_string(n) + ".sav";
            if (!kesh::FileSystem::FileExists(target) || SameMinute(FileMinute(target), now)) break;
        }
    }
    kesh::FileSystem::Copy(filePath, target, true);
}

// None means the file could not be read; a file with no bytes gives an empty vector.
std::optional<std::vector<unsigned char>> SaveDataForFile::ReadFile(const std::string& path) {
    auto bytes = kesh::FileSystem::ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::vector<unsigned char>(bytes->begin(), bytes->end());
}

bool SaveDataForFile::WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (kesh::FileSystem::WriteBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()))) return true;
    kesh::Debug::LogError("文件写入失败" + path + ":cannot write the file");
    return false;
}

// Moves an unreadable file out of the way and reports the load's outcome. The store's own file
// ends in success with empty content, a slot ends in failure, and a file that could not be moved
// ends in failure for both, since a later save would replace it.
void SaveDataForFile::KeepCorruptFile(const std::string& path, const std::string& slotName) {
    std::string error;
    auto keptPath = kesh::FileSystem::KeepAside(path, &error);
    if (!keptPath) {
        // Never write over a file we could not keep: fail the load instead.
        kesh::Debug::LogError("unreadable save file " + path + " could not be kept as " + path + ".corrupt: " + error);
        LoadDataFail("存档读取失败:" + error, slotName);
        return;
    }
    const std::string& kept = *keptPath;
    std::string notice = "unreadable save file " + path + " was kept as " + kept;
    if (!slotName.empty()) {
        // The working content and its file stay as they were: only the slot is lost.
        kesh::Debug::LogError(notice);
        LoadDataFail("存档读取失败:" + notice, slotName);
        return;
    }
    kesh::Debug::LogError(notice + "; starting empty");
    // Set before the report, so the notice is already in place for whatever runs inside
    // LoadDataSuccess.
    _setAsideNotice = notice;
    LoadDataSuccess("", slotName);
}

namespace {
// Counts code points by skipping UTF-8 continuation bytes, whose top bits are 10: the six bytes of
// "存档" count as 2.
size_t CharacterCount(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// The file's content as save text: UTF-8 (or by its byte-order mark), else the length-prefixed
// byte form. Null when it is neither, or its text is not a JSON object of strings.
std::optional<std::string> SaveDataForFile::ReadSaveText(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::map<std::string, std::string> probe;
    // The probe map only proves that the text would load; its entries are dropped. It parses
    // quietly because failing here is normal for a file in the byte form, which gets its turn
    // next.
    if (auto text = kesh::TextEncoding::DecodeDetect(bytes); text && !text->empty() && ParseJsonData(*text, probe, true)) {
        LogInfo("读取txt存档成功：" + path + "===数据量:" + std::to_string(CharacterCount(*text)));
        return text;
    }
    std::string data = BytesToString(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    // Decoding serves only as a check that the payload is valid UTF-8; the returned text is data
    // itself.
    if (!data.empty() && kesh::TextEncoding::Decode(std::vector<uint8_t>(data.begin(), data.end()), kesh::TextEncodingKind::UTF8) &&
        ParseJsonData(data, probe, true)) {
        LogInfo("读取byte存档成功：" + path + "===数据量:" + std::to_string(bytes.size()));
        return data;
    }
    return std::nullopt;
}

void SaveDataForFile::OnLoadDataHandle(const std::string& slotName) {
    if (std::string refused = SlotRefusal(slotName); !refused.empty()) {
        LoadDataFail("存档读取失败:" + refused, slotName);
        return;
    }
    std::string path = GetFilePath(slotName);
    // A missing file is a fresh start and not an error: the load succeeds with empty text, for a
    // named slot as well.
    if (!kesh::FileSystem::FileExists(path)) {
        LogInfo("未找到存档文件：" + path);
        LoadDataSuccess("", slotName);
        return;
    }
    LogInfo("发现存档：" + path);
    // The backup comes before the read and the parse, so it is attempted even for a file that then
    // proves unreadable and is moved aside.
    if (auto* s = CurrentSetting(); s && s->autoBackup) BackUpSaveFile(path);
    auto bytes = kesh::FileSystem::ReadBytes(path);
    if (!bytes) {
        // A file that cannot be read at all is never written over.
        kesh::Debug::LogError("save file " + path + " cannot be read; it is left as it is");
        LoadDataFail("存档读取失败:cannot read the file " + path, slotName);
        return;
    }
    // Nothing replaces the content until the whole file has read as save text: a file that is
    // not (empty, bad bytes, cut short, another encoding, not a JSON object of strings) is kept
    // aside.
    auto data = bytes->empty() ? std::nullopt : ReadSaveText(path, *bytes);
    if (!data) {
        KeepCorruptFile(path, slotName);
        return;
    }
    LoadDataSuccess(*data, slotName);
}

void SaveDataForFile::OnSaveDataHandle(const std::string& slotName, const SlotSaveParam* param) {
    if (std::string refused = SlotRefusal(slotName); !refused.empty()) {
        SaveFail(refused, slotName);
        return;
    }
    std::string json = JsonData();
    std::string path = GetFilePath(slotName);
    std::string error;
    // The first step to fail sets error and skips the rest; an empty error is what marks success
    // below.
    if (!kesh::FileSystem::CreateDirectories(FolderPath()))
        error = "cannot create the folder " + FolderPath();
    else if (!kesh::FileSystem::ReplaceAtomically(path, json))
        error = "cannot write " + path;
    // The picture is written only once the save file is in place. Its outcome does not touch
    // error, so a failed picture is logged while the save still counts as done.
    if (error.empty() && param && !param->iconPng.empty()) SaveSlotCapture(slotName, param->iconPng);
    if (error.empty()) {
        SaveSuccess(slotName);
        LogInfo("存档保存成功：" + json);
    } else {
        SaveFail(error, slotName);
        LogError("存档保存失败：" + error);
    }
}

void SaveDataForFile::SaveSlotCapture(const std::string& slotName, const std::vector<unsigned char>& png) {
    // The picture's path is built from the slot name too, so the name is checked here as well.
    if (!SlotRefusal(slotName).empty()) return;
    kesh::FileSystem::CreateDirectories(CaptureFolder());
    WriteFile(GetCapturePath(slotName), png);
}

std::vector<unsigned char> SaveDataForFile::LoadSlotCapture(const std::string& slotName) {
    if (!SlotRefusal(slotName).empty()) return {};
    std::string path = GetCapturePath(slotName);
    // A slot without a picture is normal and gives empty bytes silently; a picture that exists but
    // cannot be read gives the same result with a log entry.
    if (!kesh::FileSystem::FileExists(path)) return {};
    auto bytes = ReadFile(path);
    if (!bytes) {
        kesh::Debug::LogError("截图读取失败：" + slotName + "====cannot read the file");
        return {};
    }
    return *bytes;
}

SlotSaveParam SaveDataForFile::OnLoadSlotSaveParamHandle(const std::string& slotName) {
    // Only the picture is filled in; whatever else the parameter holds keeps its default.
    SlotSaveParam p;
    p.iconPng = LoadSlotCapture(slotName);
    return p;
}

bool SaveDataForFile::OnHasSlotHandle(const std::string& slotName) {
    // A refused name counts as an absent slot, though the refusal is still logged. The empty name
    // asks about the store's own file.
    return SlotRefusal(slotName).empty() && kesh::FileSystem::FileExists(GetFilePath(slotName));
}

void SaveDataForFile::OnDeleteSlotHandle(const std::string& slotName) {
    if (std::string refused = SlotRefusal(slotName); !refused.empty()) {
        DeleteFail(refused, slotName);
        return;
    }
    std::string path = GetFilePath(slotName);
    // A slot with no file counts as deleted, so deleting it twice reports success both times.
    if (kesh::FileSystem::FileExists(path)) kesh::FileSystem::Delete(path);
    DeleteSuccess(slotName);
}

void SaveDataForFile::OnDeleteSaveFileHandle() {
    ForgetDeleteHandles();
    // The empty slot name selects the store's own file, so this deletion shares the path and the
    // report of slot deletion.
    OnDeleteSlotHandle("");
}

}  // namespace Keshgame
