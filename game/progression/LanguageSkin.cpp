/*
 * Creates the skeleton wrapper on the first enable, keeps it for later ones, and looks the skin up
 * anew each time.
 */
#include "game/progression/LanguageSkin.h"

#include "framework/data/SerializeManager.h"

namespace kesh {

void LanguageSkin::OnEnable() {
    if (!_se) _se = std::make_unique<SpineEntity>(this);
    ChangeSkin();
}

void LanguageSkin::ChangeSkin() {
    // The wrapper exists only after the first enable; a call before that does nothing.
    if (!_se) return;
    const LanguageId language = Keshgame::SerializeManager::Language();
    for (const LanguageSkinData& entry : skins)
        if (entry.id == language) {
            _se->ChangeSkin(entry.skin);
            return;
        }
}

}  // namespace kesh

KESH_TYPE(kesh::LanguageSkinData) { KESH_FIELDS(kesh::LanguageSkinData, id, skin); }

KESH_TYPE(kesh::LanguageSkin) { KESH_FIELDS(kesh::LanguageSkin, skins); }
