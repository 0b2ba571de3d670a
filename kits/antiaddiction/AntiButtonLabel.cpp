/*
 * Registers the label's text and two colours as fields and its state switches as methods; the
 * behaviour itself is inline in the header.
 */
#include "kits/antiaddiction/AntiButtonLabel.h"

KESH_TYPE(kesh::AntiButtonLabel) {
    KESH_FIELDS(kesh::AntiButtonLabel, text, normalColor, disableColor);
    t.Method("UpdateLabelState", &kesh::AntiButtonLabel::UpdateLabelState);
    t.Method("Normal", &kesh::AntiButtonLabel::Normal);
    t.Method("Disable", &kesh::AntiButtonLabel::Disable);
}
