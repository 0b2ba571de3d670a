#pragma once
// The item table ("Config/item"), read by two classes: ItemCfg keeps every cell as text (nothing
// in the game reads it), PropItemCfg is the prop inventory's view with the combination list.

#include <string>
#include <vector>

#include "framework/tables/CSVConfig.h"

namespace kesh {

class ItemVO {
public:
    std::string id;
    std::string textID;
    std::string note;
    std::string combineIds;
    std::string combinedItemId;
    KESH_TABLE_FIELDS(ItemVO, TableField("id", &ItemVO::id), TableField("textID", &ItemVO::textID), TableField("note", &ItemVO::note),
                      TableField("combineIds", &ItemVO::combineIds), TableField("combinedItemId", &ItemVO::combinedItemId))
};

class ItemCfg : public CSVConfig<ItemVO, ItemCfg> {
public:
    ItemCfg() : CSVConfig("Config/item") {}

protected:
    ItemVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const ItemVO& record) const override {
        item.displayName = record.id + "(" + record.textID + ")";
    }
};

class PropItemVO {
public:
    std::string id;
    std::string textID;
    // The items this one combines with.
    std::vector<std::string> combineIds;
    // What the combination gives.
    std::string combinedItemId;
    KESH_TABLE_FIELDS(PropItemVO, TableField("id", &PropItemVO::id), TableField("textID", &PropItemVO::textID),
                      ValueListField("combineIds", &PropItemVO::combineIds),
                      TableField("combinedItemId", &PropItemVO::combinedItemId))
};

class PropItemCfg : public CSVConfig<PropItemVO, PropItemCfg> {
public:
    PropItemCfg() : CSVConfig("Config/item") {}

protected:
    PropItemVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const PropItemVO& record) const override {
        item.displayName = record.id + "(" + record.textID + ")";
    }
};

}  // namespace kesh
