/*
 * Switches the text language between English and Chinese on a timer, after Awake has made sure
 * that localisation and the font module are initialised.
 */
#include "app/demo/GroupsDemo.h"

#include "engine/time/Time.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/media/text/FontModule.h"

namespace kesh::demo {

void GroupsDemo::Awake() {
    if (!LocalizationManager::IsInit()) LocalizationManager::Init(LanguageId::English, LanguageId::None, LanguageId::English);
    if (auto* fonts = GetComponent<FontModule>()) fonts->Init();
    untilSwitch = switchSeconds;
}

void GroupsDemo::Update() {
    untilSwitch -= Time::deltaTime();
    if (untilSwitch > 0) return;
    // Adding keeps the overshoot: with 2 seconds and -0.1 left over, the next switch comes after
    // 1.9.
    untilSwitch += switchSeconds;
    bool english = LocalizationManager::CurrentLanguage() == LanguageId::English;
    LocalizationManager::ChangeLanguage(english ? LanguageId::Chinese : LanguageId::English);
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::GroupsDemo) { KESH_FIELDS(kesh::demo::GroupsDemo, switchSeconds); }
