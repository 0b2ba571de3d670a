#pragma once
// Smoke64BPop: the smoke cloud over the room. Shown, it puts the game in story mode and plays its
// rising animation; "Smoke64BClose" (posted by the running game once it starts) returns the game
// to play, lets the smoke sink and hides it. One copy per run, made from "UI/Smoke64B" under the
// root object's UI parent; its listener is dropped with it. Smoke64B is the room's area that
// shows it and, `duration` seconds later, raises its `onPlay`.

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/RunState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/world/areas/BaseArea.h"

namespace kesh::popups {

class Smoke64BPop : public MonoBehaviour {
    KESH_OBJECT(Smoke64BPop, MonoBehaviour)
public:
    static constexpr const char* templatePath = "UI/Smoke64B";
    static constexpr const char* closeEvent = "Smoke64BClose";

    static Smoke64BPop* Instance() { return Run().instance.get(); }
    static Smoke64BPop* Show();
    static void DestroyThis();

    void Init();
    void CleanEvent();
    void Play();
    void Close();

    void OnDestroy() override { CleanEvent(); }

    struct RunData {
        Ptr<Smoke64BPop> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    void Sunk(skeleton::TrackEntry* entry);
    SkeletonGraphic* Smoke() const;
    bool hooked_ = false;
};

class Smoke64B : public BaseArea {
    KESH_OBJECT(Smoke64B, BaseArea)
public:
    CallbackList<> onPlay;
    float duration = 1;

    void OnClickHandle(PointerEventData& e) override;
    void DoCallBack();
    bool Busy() const { return busy_; }

private:
    bool busy_ = false;
};

}  // namespace kesh::popups
