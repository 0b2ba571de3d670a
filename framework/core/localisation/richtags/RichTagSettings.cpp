/*
 * Loads the rule asset on first use, keeps it in the run's state and searches its rules in order.
 * A failed load leaves the pointer null, so the next call tries again and callers must expect
 * null.
 */
#include "framework/core/localisation/richtags/RichTagSettings.h"

#include "engine/core/Debug.h"
#include "framework/core/localisation/LocalizationManager.h"

namespace kesh {

RichTagSettings* RichTagSettings::Instance() {
    if (!instance()) instance() = Resources::Load<RichTagSettings>("RichTagSettings");
    if (!instance()) Debug::LogError("项目未设置RichTagSettings");
    return instance().get();
}

const BaseRichTagData* RichTagSettings::FindMatchTagData(std::string_view tagName) const {
    for (const auto& rule : richTagDatas)
        if (rule && rule->IsMatchTag(tagName)) return rule.get();
    return nullptr;
}

}  // namespace kesh

KESH_TYPE(kesh::RichTagSettings) { KESH_FIELDS(kesh::RichTagSettings, richTagDatas); }
