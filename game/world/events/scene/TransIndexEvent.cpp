/*
 * Reorders a transform among its siblings when fired: to the front, to the back or to a given
 * position.
 */
#include "game/world/events/scene/TransIndexEvent.h"

namespace kesh {

void TransIndexEvent::EventAction() {
    if (!trans) return;
    switch (type) {
        case TransType::first:
            trans->SetAsFirstSibling();
            break;
        case TransType::last:
            trans->SetAsLastSibling();
            break;
        case TransType::index:
            // This is the one kind that reads index; the other two ignore it.
            trans->SetSiblingIndex(static_cast<int>(index));
            break;
    }
}

}  // namespace kesh

KESH_TYPE(kesh::TransIndexEvent) { KESH_FIELDS(kesh::TransIndexEvent, type, trans, index); }
