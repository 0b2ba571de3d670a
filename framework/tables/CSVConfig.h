#pragma once
// Configuration tables: a table class loads one CSV text resource ("Config/" + name), decodes
// each data row into a typed record with its key and answers lookups by key. Game code reaches
// a table through its single instance, created and loaded on first use:
//
//     class DiaryCfg : public CSVConfig<DiaryVO, DiaryCfg> {
//     public:
//         DiaryCfg() : CSVConfig("Config/diary") {}
//     protected:
//         DiaryVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
//     };
//     auto page = DiaryCfg::Instance().GetData(5);

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/tables/CSV.h"
#include "framework/tables/CSVLine.h"
#include "framework/tables/ConfigEditorItem.h"
#include "framework/tables/ConfigUtil.h"
#include "framework/tables/Singleton.h"
#include "framework/tables/TableFields.h"

namespace kesh {

struct Config {
    static constexpr std::string_view FIRST_LEVEL = "1";
};

// What the editor tools ask of any table.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual const std::string& FileName() const = 0;
    virtual std::string IdName() const = 0;
    virtual const std::vector<std::string>& Headers() const = 0;
    // One item per record, each with a copy of its record, in file order.
    virtual std::vector<std::shared_ptr<ConfigEditorItem>> EditorItems() const = 0;
    // The item's record as cells; empty for an item that holds no record of this table.
    virtual TableData GetTableData(const ConfigEditorItem& item) const = 0;
    // A default record, labelled.
    virtual std::shared_ptr<ConfigEditorItem> Create() const = 0;
    // The item with a copy of its record, labelled again; null for an item of another table.
    virtual std::shared_ptr<ConfigEditorItem> Clone(const ConfigEditorItem& item) const = 0;
    // The record the table's own decoder reads from these cells (a cell left out reads empty), so
    // an edited cell means to the editor what it means to the game.
    virtual std::shared_ptr<ConfigEditorItem> DecodeTableData(const TableData& cells) = 0;
    // Resets the table and loads it from the CSV.
    virtual void LoadTable(const CSV& csv) = 0;
};

// A table bound to one resource path; loading runs the parser hooks in order.
class BaseConfig {
public:
    using Handler = std::function<void(const CSV&)>;

    BaseConfig() = default;
    // Stores the path ("Config/diary"); the table loads on Load (which Instance calls).
    explicit BaseConfig(std::string fileName) : _fileName(std::move(fileName)) {}
    virtual ~BaseConfig() = default;

    virtual const std::string& FileName() const { return _fileName; }

    // Loads the text resource at the path and hands the table built from it to the handler; a
    // missing resource is logged and gives an empty table.
    static void ReadCSV(std::string_view path, const Handler& handler);
    // Loads the stored path.
    void Load();
    void ReadCfgFinish(const CSV& csv);
    void SetCSV(const CSV& csv) { ReadCfgFinish(csv); }
    // Resets first, then the same as SetCSV.
    void LoadCSV(const CSV& csv);
    void LoadFile(std::string path);
    // Resets, then reads the file again from disk.
    void Reload(std::string path);
    void Reload();
    // The editor bridge's notice that a table file changed.
    void OnCSVFileReload(std::string_view changedPath);
    bool IsSameFile(std::string_view path) const;

    // A data row of a table with these headers (in column order, "#" ones commented out) holding
    // the cells; a header without a cell reads empty.
    static CSVRow RowOf(const std::vector<std::string>& headers, const TableData& cells);

protected:
    virtual void OnParserBeginHandle() {}
    virtual void OnParserHandle(const CSV& csv) = 0;
    virtual void OnParserResetHandle() {}
    virtual void OnParserEndHandle() {}

private:
    std::string _fileName;
};

// The decoded records of one table, by key, in the order their keys were first taken.
template <class T>
class CSVData {
public:
    using Record = std::shared_ptr<const T>;
    using DecodeDataHandle = std::function<T(CSVLine& line, std::string& key)>;

    // Decodes every row in file order; an empty key drops the record, a repeated key is logged
    // and the first record of it stays.
    void InitCSV(const CSV& csv, const DecodeDataHandle& decoder) {
        Clear();
        CSVLine line;  // one reader per load, so a decoder may load another table
        for (const CSVRow& row : csv.LineDatas()) {
            line.SetData(&row);
            std::string key;
            T record = decoder(line, key);
            if (key.empty()) continue;
            if (index.contains(key)) {
                Debug::LogError(csv.AssetName() + "文件键值重复:" + key);
                continue;
            }
            index.emplace(key, itemList.size());
            itemList.emplace_back(std::move(key), std::make_shared<const T>(std::move(record)));
        }
    }

    bool HasData(std::string_view key) const { return index.contains(std::string(key)); }
    Record GetDataBy(std::string_view key) const {
        auto it = index.find(std::string(key));
        return it == index.end() ? nullptr : itemList[it->second].second;
    }
    Record GetDataByIntId(int id) const { return GetDataBy(std::to_string(id)); }
    const std::vector<std::pair<std::string, Record>>& ItemList() const { return itemList; }
    void Clear() {
        itemList.clear();
        index.clear();
    }

private:
    std::vector<std::pair<std::string, Record>> itemList;
    std::unordered_map<std::string, size_t> index;
};

// A table of records T. With K (the table class itself) it keeps one instance of K, created
// and loaded on first use and kept for the engine run; without K the owner creates and loads it.
template <class T, class K = void>
class CSVConfig : public BaseConfig, public IConfig {
public:
    using Record = std::shared_ptr<const T>;
    using RecordList = std::vector<Record>;

    using BaseConfig::BaseConfig;

    // The table's single instance; the first call also loads it.
    template <class Self = K>
    requires(!std::is_void_v<Self>) static Self& Instance() {
        bool fresh = !Singleton<Self>::HasInstance();
        Self& table = Singleton<Self>::Instance();
        if (fresh) table.Load();
        return table;
    }

    // None for an empty key or a key without a record.
    Record GetData(std::string_view key) const { return key.empty() ? nullptr : csvData.GetDataBy(key); }
    Record GetData(int key) const { return csvData.GetDataByIntId(key); }
    bool HasData(std::string_view key) const { return !key.empty() && csvData.HasData(key); }
    bool HasData(int key) const { return csvData.HasData(std::to_string(key)); }

    // The records in file order; the same list until the next reset, and a list handed out
    // stays whole after a reload.
    std::shared_ptr<const RecordList> ConfigList() const {
        if (!cfgList) {
            auto list = std::make_shared<RecordList>();
            for (const auto& entry : csvData.ItemList()) list->push_back(entry.second);
            cfgList = std::move(list);
        }
        return cfgList;
    }
    std::shared_ptr<const RecordList> GetConfigList() const { return ConfigList(); }
    std::shared_ptr<const RecordList> ConfigItems() const { return ConfigList(); }
    const CSVData<T>& Data() const { return csvData; }

    const std::string& FileName() const override { return BaseConfig::FileName(); }
    // The first header, or the empty text for a table without headers.
    std::string IdName() const override { return _headers.empty() ? std::string() : _headers.front(); }
    const std::vector<std::string>& Headers() const override { return _headers; }
    void Headers(std::vector<std::string> headers) { _headers = std::move(headers); }
    const std::optional<std::vector<std::string>>& Comments() const { return _comments; }
    void Comments(std::optional<std::vector<std::string>> comments) { _comments = std::move(comments); }

    std::vector<std::shared_ptr<ConfigEditorItem>> EditorItems() const override {
        std::vector<std::shared_ptr<ConfigEditorItem>> items;
        for (const auto& [key, record] : csvData.ItemList()) items.push_back(MakeItem(std::make_shared<T>(*record), key));
        return items;
    }
    std::vector<PopUpDataCollection> SelectionIdList() const { return ConfigUtil::GetConfigDropdownList(this); }

    TableData GetTableData(const ConfigEditorItem& item) const override {
        std::shared_ptr<T> record = item.Record<T>();
        return record ? GetTableData(*record) : TableData();
    }
    // The record's cells over its field list, then OnProviderTableDataHandle.
    TableData GetTableData(const T& record) const {
        static_assert(TableListed<T>, "a table record lists its columns with KESH_TABLE_FIELDS");
        TableData cells;
        TableCell::EachCell(record, [&](const char* header, std::string text) { cells[header] = std::move(text); });
        OnProviderTableDataHandle(cells, record);
        return cells;
    }
    std::shared_ptr<ConfigEditorItem> Create() const override { return MakeItem(std::make_shared<T>(), {}); }
    std::shared_ptr<ConfigEditorItem> Clone(const ConfigEditorItem& item) const override {
        std::shared_ptr<T> record = item.Record<T>();
        if (!record) return nullptr;
        auto copy = std::make_shared<ConfigEditorItem>(item);
        copy->data = std::make_shared<T>(*record);
        Label(*copy, {});
        return copy;
    }
    std::shared_ptr<ConfigEditorItem> DecodeTableData(const TableData& cells) override {
        std::vector<std::string> headers = _headers;
        if (headers.empty())
            for (const auto& entry : cells) headers.push_back(entry.first);
        CSVRow row = RowOf(headers, cells);
        CSVLine line(&row);
        std::string key;
        auto record = std::make_shared<T>(OnDecodeCSVHandle(line, key));
        return MakeItem(std::move(record), key);
    }
    void LoadTable(const CSV& csv) override { LoadCSV(csv); }

protected:
    // The record of one row; set `key` to take it (an empty key drops the row).
    virtual T OnDecodeCSVHandle(CSVLine& line, std::string& key) = 0;
    // Lets the table give an editor item a readable label.
    virtual void OnProviderEditorItemHandle(ConfigEditorItem& /*item*/, const T& /*record*/) const {}
    // Lets the table adjust a record's cells.
    virtual void OnProviderTableDataHandle(TableData& /*cells*/, const T& /*record*/) const {}

    void OnParserHandle(const CSV& csv) override {
        _headers = csv.Headers();
        _comments = csv.Comments();
        csvData.InitCSV(csv, [this](CSVLine& line, std::string& key) { return OnDecodeCSVHandle(line, key); });
    }

    void OnParserResetHandle() override {
        BaseConfig::OnParserResetHandle();
        cfgList.reset();
        csvData.Clear();
    }

private:
    std::shared_ptr<ConfigEditorItem> MakeItem(std::shared_ptr<T> record, const std::string& key) const {
        auto item = std::make_shared<ConfigEditorItem>();
        item->CsvConfig = this;
        item->data = std::move(record);
        Label(*item, key);
        return item;
    }
    // The key (the id cell when none) as label until the table gives a readable one.
    void Label(ConfigEditorItem& item, const std::string& key) const {
        item.displayName = key.empty() ? item.IdValue() : key;
        OnProviderEditorItemHandle(item, *item.Record<T>());
        item.treePath = item.GetTreePath();
    }

    CSVData<T> csvData;
    mutable std::shared_ptr<const RecordList> cfgList;
    std::vector<std::string> _headers;
    std::optional<std::vector<std::string>> _comments;
};

}  // namespace kesh
