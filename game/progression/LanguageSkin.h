#pragma once
// LanguageSkin picks the skin of the skeleton on its object by the current language, each time
// the object is enabled: the first entry naming the language wins; without one the skin stays.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "framework/core/localisation/LanguageId.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh {

class LanguageSkinData : public Record {
    KESH_OBJECT(LanguageSkinData, Record)
public:
    LanguageId id = LanguageId::None;
    std::string skin;
};

class LanguageSkin : public MonoBehaviour {
    KESH_OBJECT(LanguageSkin, MonoBehaviour)
public:
    std::unique_ptr<SpineEntity> _se;
    std::vector<LanguageSkinData> skins;

    void OnEnable() override;
    void ChangeSkin();
};

}  // namespace kesh
