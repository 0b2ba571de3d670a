/*
 * Registers the UI layer references and the pick mask as LogicCenter's fields.
 */
#include "game/progression/LogicCenter.h"

KESH_TYPE(kesh::LogicCenter) {
    using kesh::LogicCenter;
    KESH_FIELDS(LogicCenter, uiFarLayer, uiNearLayer, uiEffectLayer, uiFrontLayer, uiLoadLayer, uiAnmationLayer, uiBgLayer,
                pickPieceLayerMask);
}
