#pragma once
// Marks on serialised fields that tell an editor's inspector what a field holds. The player only
// keeps their data.

#include <algorithm>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace kesh {

// An audio id of the audio settings.
struct AudioIdAttribute {};

// A row key of the configuration table of `classType`, shown by its `dataField`.
struct ConfigAttribute {
    std::type_index classType;
    std::string dataField;
    ConfigAttribute(std::type_index classType, std::string dataField) : classType(classType), dataField(std::move(dataField)) {}
};

// A value name of the enumeration, optionally empty, without the excluded names.
struct EnumStringAttribute {
    std::type_index enumType;
    bool includeEmpty = false;
    std::vector<std::string> excludeList;  // stored only when given non-empty
    EnumStringAttribute(std::type_index enumType, bool includeEmpty, std::vector<std::string> exclude = {})
        : enumType(enumType), includeEmpty(includeEmpty), excludeList(std::move(exclude)) {}
    bool IsExclude(const std::string& value) const { return std::find(excludeList.begin(), excludeList.end(), value) != excludeList.end(); }
};

// A file under the folder.
struct FileSelectionAttribute {
    std::string folderPath;
    bool recursive = false;
    std::vector<std::string> filterExtension;
};

// A level name.
struct LevelAttribute {};

// One of the texts in StringDatas.
struct PopupStringAttribute {
    std::string dataField;
    std::vector<std::string> StringDatas;
    PopupStringAttribute() = default;
    PopupStringAttribute(std::string dataField, std::vector<std::string> datas)
        : dataField(std::move(dataField)), StringDatas(std::move(datas)) {}
};

// Any value, shown read-only.
struct ReadOnlyAttribute {};

// A sorting layer.
struct SortingLayerAttribute {};

// A screen template name.
struct UIResourceNameAttribute {
    // The settings' scene folder for scenes, else their window folder.
    static std::string GetFolderName(bool isScene);
};

}  // namespace kesh
