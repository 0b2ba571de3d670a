/*
 * Copies the settings asset's font onto the label on its object, doing nothing while the label,
 * the settings or that font is missing.
 */
#include "kits/antiaddiction/AntiText.h"

#include "engine/ui/Text.h"
#include "kits/antiaddiction/AntiSetting.h"

namespace kesh {

void AntiText::UpdateFont() {
    auto* label = GetComponent<LabelGraphic>();
    if (!label) return;
    AntiSetting* setting = AntiSetting::Instance();
    if (!setting || !setting->textFont) return;
    if (label->font != setting->textFont) label->font = setting->textFont;
}

}  // namespace kesh

KESH_TYPE(kesh::AntiText) { t.Method("UpdateFont", &kesh::AntiText::UpdateFont); }
