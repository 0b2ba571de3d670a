#pragma once
// The room's 2D lights at run time: the global light holder, the room's main light that hands its
// colour to the global light, the light-change tween every change goes through (saving the light
// under the scene and light names when it ends), the scene's retrievable lights and the switch
// light that turns a set of lights on and off.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/render/Light2D.h"
#include "engine/time/Routine.h"
#include "framework/core/app/ComponentSingleton.h"

namespace kesh {

class ClickSpinePlayAreaSS;
class KeshTweener;
class MainLight2D;

class Light2DManager {
public:
    // The run's registry; each run starts with none.
    struct RunData {
        Ptr<Light2D> light2D;
        bool IsFrist = true;
        std::vector<Ptr<Light2D>> currentSceneLight2DList;
        Ptr<MainLight2D> mainLight;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

    static Ptr<Light2D>& light2D() { return Run().light2D; }
    static bool& IsFrist() { return Run().IsFrist; }
    static std::vector<Ptr<Light2D>>& currentSceneLight2DList() { return Run().currentSceneLight2DList; }

    static MainLight2D* LightScript() { return Run().mainLight.get(); }
    // Also takes the main light's light.
    static void SetLightScript(MainLight2D* value);

    // Colour and intensity tweened side by side over `duration`; the light is saved when the
    // intensity tween completes. Returns the intensity tween (none without a light).
    static KeshTweener* IntensityLightTween(Light2D* light, float duration, Color color, float intensity);
    // Saved under the active scene's name and the light's object name.
    static void SaveLight2D(const Light2D& light);
    static void RetrevableAdd(Light2D* light);
};

// The scene's global light.
class GlobalLightSingle : public ComponentSingleton<GlobalLightSingle> {
    KESH_OBJECT(GlobalLightSingle, MonoBehaviour)
public:
    static constexpr float ChangeSeconds = 0.5f;

    Ptr<Light2D> globalLight;

    // The scene's global light when there is one; unlike instance(), never makes one.
    static GlobalLightSingle* Existing();

    // Enables the global light and tweens it to the colour at intensity 1 over 0.5 s.
    void ChangeLight(Color color);
};

// A room's main light: enabled, it turns itself off and, once the framework has started, gives
// the global light its colour.
class MainLight2D : public MonoBehaviour {
    KESH_OBJECT(MainLight2D, MonoBehaviour)
public:
    Ptr<Light2D> light2D;
    void OnEnable() override;
};

// Registers the light on its own object with Light2DManager when it wakes.
class RetrievableLight2D : public MonoBehaviour {
    KESH_OBJECT(RetrievableLight2D, MonoBehaviour)
public:
    void Awake() override;
};

// Switches its lights on (back to the colour each had when it woke) or off (to opaque black),
// each over `openLightTime`, at once or one after another `delayTime` apart. It is the switch
// callback of its two-state click area, which calls it at start (the saved state) and on clicks.
class SwitchLight : public MonoBehaviour {
    KESH_OBJECT(SwitchLight, MonoBehaviour)
public:
    std::vector<Ptr<Light2D>> lights;
    bool setting = false;
    float openLightTime = 0.1f;
    bool isDelay = false;
    float delayTime = 0;
    // The one on its own object when not set.
    Ptr<ClickSpinePlayAreaSS> clickSpine;
    std::vector<Color> lightsColor;

    void Awake() override;
    // The switch's callback: on or off.
    void SwitchLight2D(bool on);

private:
    void SwitchOne(size_t index, bool on);
    Routine SwitchInTurn(bool on);
};

}  // namespace kesh
