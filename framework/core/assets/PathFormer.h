#pragma once
// PathFormer: a component singleton that resolves a data folder (folderName) under one of the
// application's standard folders, and the matching folder on the resource side.

#include <string>

#include "engine/scene/ContentReader.h"
#include "framework/core/app/ComponentSingleton.h"

namespace kesh {

enum class PathType { data, streaming, persisten, temporary };

// The standard folder a PathType names; empty for a value outside the enumeration.
std::string StandardFolder(PathType type);

template <class T>
class PathFormer : public ComponentSingleton<T> {
public:
    PathType type = PathType::streaming;
    std::string folderName = "Data";
    std::string resouPath = "DataFolder";
    std::string rootPath = StandardFolder(PathType::streaming);

    void Init() override {
        DontDestroyOnLoad(this->gameObject());
        RootPathInit();
    }
    void RootPathInit() {
        std::string folder = StandardFolder(type);
        if (!folder.empty()) rootPath = folder;
    }
    std::string DirectoryPath() const { return rootPath + "/" + folderName; }
    std::string ResouDirectoryPath() const { return resouPath + "/" + folderName; }

    // Registers the content fields on a subclass's type: PathFormer<T>::DescribeFields(t).
    template <class B>
    static void DescribeFields(TypeBuilder<B>& t) {
        KESH_FIELDS(PathFormer, type, folderName, resouPath);
    }
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::PathType, "data", "streaming", "persisten", "temporary")
