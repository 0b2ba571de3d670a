/*
 * Changes the room's 2D lights by tween and keeps the run's record of them. A main light registers
 * itself when enabled and passes its colour to the global light; a switch light answers its click
 * area by tweening its own set. Both paths end in IntensityLightTween, which saves the light once
 * its intensity tween is done. The record lives in the run state, so nothing here holds it between
 * runs.
 */
#include "game/world/views/SceneLights.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/app/KeshManager.h"
#include "framework/tween/components/KeshTweener.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "game/world/areas/ClickSpinePlayArea.h"
#include "game/world/status/DataSaveManagers.h"

namespace kesh {

using KeshGame::Tween::ShortcutExtensions;

// ---- Light2DManager ------------------------------------------------------------------------------

void Light2DManager::SetLightScript(MainLight2D* value) {
    Run().mainLight = value;
    // The light is copied from the component now, so a later change of its `light2D` needs another
    // call; null clears both.
    Run().light2D = value ? value->light2D : Ptr<Light2D>();
}

KeshTweener* Light2DManager::IntensityLightTween(Light2D* light, float duration, Color color, float intensity) {
    if (!light) return nullptr;
    ShortcutExtensions::TweenColor(light, duration, light->color, color);
    KeshTweener* tween = ShortcutExtensions::TweenIntensity(light, duration, light->intensity, intensity);
    if (!tween) return nullptr;
    // The callback runs after `duration`, when the light may be gone; the handle is tested then,
    // and a destroyed light is not saved.
    Ptr<Light2D> target(light);
    tween->AddOnFinished(TweenCallback(light, "saveLight",
                                       [target] {
                                           if (target) SaveLight2D(*target);
                                       }),
                         true);
    return tween;
}

void Light2DManager::SaveLight2D(const Light2D& light) {
    const Scene* scene = SceneManager::GetActiveScene();
    Light2DSaveManager::Instance().SaveLight2D(scene ? scene->name : std::string(), light.gameObject()->name, light);
}

void Light2DManager::RetrevableAdd(Light2D* light) { Run().currentSceneLight2DList.emplace_back(light); }

// ---- lights --------------------------------------------------------------------------------------

GlobalLightSingle* GlobalLightSingle::Existing() {
    // The held instance comes first; the scene search covers the time before one is held, and its
    // result is not stored here.
    if (GlobalLightSingle* held = Run().m_Instance.get()) return held;
    return detail::FindFirstActiveInScenes<GlobalLightSingle>();
}

void GlobalLightSingle::ChangeLight(Color color) {
    if (!globalLight) return;
    globalLight->SetEnabled(true);
    Light2DManager::IntensityLightTween(globalLight.get(), ChangeSeconds, color, 1);
}

void MainLight2D::OnEnable() {
    if (!light2D) return;
    // The light goes dark and is registered even before the framework has started; only the colour
    // handover below waits for that.
    light2D->SetEnabled(false);
    Light2DManager::SetLightScript(this);
    if (!KeshManager::Inited()) return;
    if (GlobalLightSingle* global = GlobalLightSingle::instance()) global->ChangeLight(light2D->color);
}

void RetrievableLight2D::Awake() {
    if (auto* light = GetComponent<Light2D>()) Light2DManager::RetrevableAdd(light);
}

void SwitchLight::Awake() {
    if (!clickSpine) clickSpine = GetComponent<ClickSpinePlayAreaSS>();
    // The delegate keeps this component's handle: a destroyed switch light is not called.
    if (clickSpine) clickSpine->SwitchLight.Add(Delegate<void(bool)>(this, &SwitchLight::SwitchLight2D));
    // Colours are taken here, before the click area's first call, because a light already switched
    // off would record black. An empty slot gets white, which keeps the indexes in step with
    // `lights`.
    lightsColor.clear();
    for (const Ptr<Light2D>& light : lights) lightsColor.push_back(light ? light->color : Color::white());
}

void SwitchLight::SwitchOne(size_t index, bool on) {
    Light2D* light = lights[index].get();
    if (!light) return;
    // A light added after wake has no colour of its own yet: it keeps its current one.
    const Color lit = index < lightsColor.size() ? lightsColor[index] : light->color;
    // Off also tweens the intensity to 1; the darkness comes from the black colour alone.
    Light2DManager::IntensityLightTween(light, openLightTime, on ? lit : Color(0, 0, 0, 1), 1);
}

void SwitchLight::SwitchLight2D(bool on) {
    if (isDelay) {
        StartCoroutine(SwitchInTurn(on));
        return;
    }
    for (size_t i = 0; i < lights.size(); ++i) SwitchOne(i, on);
}

Routine SwitchLight::SwitchInTurn(bool on) {
    for (size_t i = 0; i < lights.size(); ++i) {
        // The wait precedes the first light too: with `delayTime` 0.2, three lights start changing
        // after about 0.2, 0.4 and 0.6 s.
        co_await WaitForSeconds{delayTime};
        SwitchOne(i, on);
    }
}

}  // namespace kesh

using namespace kesh;

KESH_TYPE(kesh::GlobalLightSingle) { KESH_FIELDS(GlobalLightSingle, globalLight); }
KESH_TYPE(kesh::MainLight2D) { KESH_FIELDS(MainLight2D, light2D); }
KESH_TYPE(kesh::RetrievableLight2D) {}
KESH_TYPE(kesh::SwitchLight) {
    KESH_FIELDS(SwitchLight, lights, setting, openLightTime, isDelay, delayTime, clickSpine, lightsColor);
    t.Method("SwitchLight2D", &SwitchLight::SwitchLight2D);
}
