#pragma once
// PrefabMark: lists an object template in an editor catalogue. ObjectEditorItem: one item an
// editor shows, with a hook for when its value changes.

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh {

class PrefabMark : public MonoBehaviour {
    KESH_OBJECT(PrefabMark, MonoBehaviour)
public:
    std::string catalog;
    std::string displayName;
};

class ObjectEditorItem {
public:
    virtual ~ObjectEditorItem() = default;
    std::any data;
    virtual void OnValueChanged() {}
};

}  // namespace kesh
