// RendererEvent: registered so the renderer's visibility messages reach it by name.

#include "framework/core/events/RendererEvent.h"

KESH_TYPE(kesh::RendererEvent) {
    t.Method("OnBecameVisible", &kesh::RendererEvent::OnBecameVisible);
    t.Method("OnBecameInvisible", &kesh::RendererEvent::OnBecameInvisible);
}
