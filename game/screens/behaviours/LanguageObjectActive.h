#pragma once
// LanguageObjectActive: a small behaviour of UI objects in the content.

#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/localisation/LanguageId.h"

namespace kesh {

class LanguageObjectData : public Record {
    KESH_OBJECT(LanguageObjectData, Record)
public:
    LanguageId languageId = LanguageId::None;
    std::vector<Ptr<GameObject>> gos;
};

// Shows the objects of the current language: titleCN in Chinese (simplified or traditional),
// titleEN otherwise, and each entry's objects exactly in its own language.
class LanguageObjectActive : public BaseObject {
    KESH_OBJECT(LanguageObjectActive, BaseObject)
public:
    Ptr<GameObject> titleCN, titleEN;
    std::vector<LanguageObjectData> los;
    void OnEnabled() override;
    void OnDisabled() override;
    void Apply();
};

}  // namespace kesh
