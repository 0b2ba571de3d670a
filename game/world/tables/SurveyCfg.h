#pragma once
// The survey table ("Config/survey"): one row per survey point, with the text ids and picture
// its window shows.

#include <string>
#include <vector>

#include "framework/tables/CSVConfig.h"

namespace kesh {

class SurveyVO {
public:
    std::string id;
    std::string note;
    // Column "prefab".
    bool hasTemplate = false;
    // Text ids, one per page.
    std::vector<std::string> textID;
    std::string picID;
    KESH_TABLE_FIELDS(SurveyVO, TableField("id", &SurveyVO::id), TableField("note", &SurveyVO::note),
                      TableField("prefab", &SurveyVO::hasTemplate), TableField("textID", &SurveyVO::textID),
                      TableField("picID", &SurveyVO::picID))
};

class SurveyCfg : public CSVConfig<SurveyVO, SurveyCfg> {
public:
    SurveyCfg() : CSVConfig("Config/survey") {}

protected:
    SurveyVO OnDecodeCSVHandle(CSVLine& line, std::string& key) override;
    void OnProviderEditorItemHandle(ConfigEditorItem& item, const SurveyVO& record) const override {
        item.displayName = record.id + "(" + record.note + ")";
    }
};

}  // namespace kesh
