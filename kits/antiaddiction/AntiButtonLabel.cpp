#include "kits/antiaddiction/AntiButtonLabel.h"

KESH_TYPE(kesh::AntiButtonLabel) {
    t.Field("text", &kesh::AntiButtonLabel::text);
    t.Field("normalColor", &kesh::AntiButtonLabel::normalColor);
    t.Field("disableColor", &kesh::AntiButtonLabel::disableColor);
    t.Method("UpdateLabelState", &kesh::AntiButtonLabel::UpdateLabelState);
    t.Method("Normal", &kesh::AntiButtonLabel::Normal);
    t.Method("Disable", &kesh::AntiButtonLabel::Disable);
}
