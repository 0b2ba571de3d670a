/*
 * Reads the system language afresh on each call, so nothing is kept here between calls.
 */
#include "game/progression/VersionData.h"

#include "engine/scene/Application.h"

namespace kesh {

bool VersionData::IsChina() const {
    SystemLanguage language = Application::systemLanguage();
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified;
}

}  // namespace kesh
