/*
 * Shows a pooled effect wherever a mouse button or touch goes down. Update polls both devices and
 * calls OnFingerDown once per new press, so several effects can appear in one frame; nothing
 * appears while instance or the pool is absent.
 */
#include "framework/core/input/TouchEffect.h"

#include "engine/input/Input.h"
#include "framework/core/pools/SceneObjectPool.h"

namespace kesh {

namespace {
// The effect's scene events start from its EventsEvent component, served by the game's scene layer.
void FireSceneEvents(GameObject* effect) {
    if (Component* events = effect->GetComponent("EventsEvent")) InvokeMethod(*events, "EventOn");
}
}  // namespace

void TouchEffect::OnFingerDown(int, Vector2 fingerPos) {
    if (!instance) return;
    SceneObjectPool* pool = SceneObjectPool::instance();
    if (!pool) return;
    GameObject* effect = pool->CreateObject(instance->name, instance.get());
    if (!effect) return;
    effect->transform()->SetParent(parent.get(), true);
    // Scale and position are set on every use, since a pooled object may still carry those of its
    // last one.
    effect->transform()->SetLocalScale(Vector3{1, 1, 1});
    effect->transform()->SetPosition(Vector3{fingerPos.x, fingerPos.y, 0});
    FireSceneEvents(effect);
}

void TouchEffect::Update() {
    for (int button = 0; button < 3; ++button)
        if (Input::GetMouseButtonDown(button)) OnFingerDown(button, Input::mousePosition());
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) OnFingerDown(touch.fingerId, touch.position);
}

}  // namespace kesh

KESH_TYPE(kesh::TouchEffect) { KESH_FIELDS(kesh::TouchEffect, instance, parent); }
