#pragma once
// FilmCurtain: the top and bottom cinema bars shown while the game is in story mode. One
// instance for the run, made from the template "UI/FilmCurtain" on first use (and again once it
// was destroyed) under the effect layer.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/core/Transform.h"
#include "framework/tween/FinishedCallbackList.h"

namespace kesh {

class FilmCurtain : public MonoBehaviour {
    KESH_OBJECT(FilmCurtain, MonoBehaviour)
public:
    Ptr<RectTransform> topCurtain;
    Ptr<RectTransform> downCurtain;
    // Anchored offset of a bar when hidden (outside its edge) and when shown (inside it).
    float y0 = 80;
    float y = 70;

    static constexpr const char* templatePath = "UI/FilmCurtain";
    // The parent of the instance; the root object's UI parent when unset.
    static Ptr<Transform>& effectLayer() { return Run().effectLayer; }

    // The live instance, made when there is none; null when the template cannot be loaded.
    static FilmCurtain* instance();

    // Slides the bars in over `duration`; `del` runs once when the top bar arrives.
    void Open(float duration, const TweenCallback& del = {});
    // Slides the bars out again.
    void Close(float duration, const TweenCallback& del = {});

    // The game mode's switch: opens (story) or closes (play) the instance's bars, then `done`.
    // Without a curtain `done` runs at once, so the switch never stalls.
    static void Move(bool open, float duration, std::function<void()> done);

    struct RunData {
        Ptr<Transform> effectLayer;
        Ptr<FilmCurtain> _instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    void Slide(float topFrom, float topTo, float duration, const TweenCallback& del);
};

}  // namespace kesh
