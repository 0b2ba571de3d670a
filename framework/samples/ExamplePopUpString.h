#pragma once
// Small samples: the rich-text tag test on a 3D text and the value sources of inspector pop-ups.

#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextMeshLabel.h"
#include "framework/core/app/BaseObject.h"
#include "framework/tables/ConfigUtil.h"

namespace kesh {

class ExampleRichTag : public MonoBehaviour {
    KESH_OBJECT(ExampleRichTag, MonoBehaviour)
public:
    Ptr<TextMeshLabel> textMesh;
    std::string text;

    // The 3D text shows `text` with its rich tags turned into markup.
    void Test();
};

class ExampleOtherData : public MonoBehaviour {
    KESH_OBJECT(ExampleOtherData, MonoBehaviour)
public:
    std::vector<std::string> StringDatas() const { return {"张三", "李四", "王五"}; }
};

class ExamplePopUpString : public BaseObject {
    KESH_OBJECT(ExamplePopUpString, BaseObject)
public:
    std::string normalString;
    std::string publicString;
    std::string publicStrings;
    std::string getString;
    std::string getListString;
    std::string searchString;
    std::string otherDataString;
    std::string getListDatas;
    Ptr<ExampleOtherData> otherData;
    std::vector<std::string> listValues;

    std::vector<std::string> GetStrings() const { return {"1", "2", "3"}; }
    std::vector<std::string> GetListStrings() const { return {"one", "two", "three"}; }
    std::vector<PopUpDataCollection> GetListDatas() const { return {{"one", "一"}, {"two", "二"}, {"three", "三"}}; }
    // The values of otherData; none without it.
    std::optional<std::vector<std::string>> OtherDatas() const;
};

}  // namespace kesh
