/*
 * Switches objects on and off by the current language, at each enable and at each language change
 * while enabled.
 */
#include "game/screens/behaviours/LanguageObjectActive.h"

#include "engine/core/GameObject.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"

namespace kesh {

void LanguageObjectActive::OnEnabled() {
    // A change made while disabled was not heard, so the state is brought up to date first.
    Apply();
    AddListener("OnLanguageChanged", &LanguageObjectActive::Apply);
}

void LanguageObjectActive::OnDisabled() { RemoveListener("OnLanguageChanged", &LanguageObjectActive::Apply); }

void LanguageObjectActive::Apply() {
    LanguageId language = LocalizationManager::CurrentLanguage();
    bool chinese = language == LanguageId::Chinese || language == LanguageId::ChineseTraditional;
    if (titleCN) titleCN->SetActive(chinese);
    if (titleEN) titleEN->SetActive(!chinese);
    // Entries are applied in order, so for an object listed under two languages the later entry
    // decides.
    for (const LanguageObjectData& entry : los)
        for (const Ptr<GameObject>& go : entry.gos)
            if (go) go->SetActive(language == entry.languageId);
}

}  // namespace kesh

KESH_TYPE(kesh::LanguageObjectData) { KESH_FIELDS(kesh::LanguageObjectData, languageId, gos); }
KESH_TYPE(kesh::LanguageObjectActive) {
    using T = kesh::LanguageObjectActive;
    KESH_FIELDS(T, titleCN, titleEN, los);
}
