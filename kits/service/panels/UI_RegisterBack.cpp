/*
 * Register side of the panel pair: ReturnToLoginBack shows the login panel and hides this one, and
 * is registered by name.
 */
#include "kits/service/panels/UI_RegisterBack.h"

#include "kits/service/ServiceConfig.h"

namespace kesh {

void UI_RegisterBack::ReturnToLoginBack() {
    if (loginBack) loginBack->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace kesh

KESH_TYPE(kesh::UI_RegisterBack) {
    KESH_FIELDS(kesh::UI_RegisterBack, loginBack);
    t.Method("ReturnToLoginBack", &kesh::UI_RegisterBack::ReturnToLoginBack);
}
