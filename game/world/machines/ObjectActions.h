#pragma once
// What a room shows and sounds like: ObjectStatusSave (a first-time fade remembered per object),
// ObjectActive (a fade on every call) and the scene actions that switch objects, set alphas, fade
// objects and change the music. Each action calls its bound callbacks, does its work and runs
// over at once; fades go on by themselves.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "game/world/machines/BaseAction.h"

namespace kesh {

// The display parts on one object (not its children) faded together: sprite, UI graphic (text
// included), world skeleton, canvas group and renderer group. False when the object has none.
// With `deactivateAtEnd` each fade turns the object off when it completes; `owner` keeps those
// callbacks.
bool FadeDisplayParts(GameObject& go, float from, float to, float duration, bool deactivateAtEnd, const Object& owner);

// Remembers whether its object was ever shown and ever hidden; the first time of each fades.
class ObjectStatusSave : public MonoBehaviour {
    KESH_OBJECT(ObjectStatusSave, MonoBehaviour)
public:
    static constexpr float FadeSeconds = 1;

    bool HasActive(bool isActive, bool setStatus);
    // Fades over 1 s the first time (or every time with `alwaysTween`), switches at once after.
    void SetActive(bool isActive, bool alwaysTween);
};

// Fades its object in or out on every call, over the caller's duration.
class ObjectActive : public MonoBehaviour {
    KESH_OBJECT(ObjectActive, MonoBehaviour)
public:
    void SetActive(bool isActive, float duration);
};

}  // namespace kesh

namespace kesh::world {

class ActiveSceneObj : public Record {
    KESH_OBJECT(ActiveSceneObj, Record)
public:
    Ptr<GameObject> sceneObject;
    bool isActive = false;
    bool useTween = false;
    bool alwaysTween = false;
};

// Shows or hides objects, with the first-time fade for entries that use it. Enabled under a year
// trigger whose statuses already hold, it puts the objects back in their reached state at once.
class ActiveAction : public BaseAction {
    KESH_OBJECT(ActiveAction, BaseAction)
public:
    std::vector<ActiveSceneObj> activeSceneObjs;

    void OnEnable() override;
    void RunningLogic() override;
    void SetObjsActive(bool setStatus);
};

class AlphaSceneObj : public Record {
    KESH_OBJECT(AlphaSceneObj, Record)
public:
    Ptr<GameObject> sceneObject;
    float alpha = 1;
};

// Sets the alpha of every display part of its objects at once.
class AlphaFadeAction : public BaseAction {
    KESH_OBJECT(AlphaFadeAction, BaseAction)
public:
    std::vector<AlphaSceneObj> alphaSceneObjs;
    void RunningLogic() override;
};

// Cross-fades the music to `audioId` unless that music is playing already.
class AudioPlayAction : public BaseAction {
    KESH_OBJECT(AudioPlayAction, BaseAction)
public:
    std::string audioId;
    void RunningLogic() override;
};

class FadeObj : public Record {
    KESH_OBJECT(FadeObj, Record)
public:
    Ptr<GameObject> sceneObject;
    bool isActive = false;
};

// Fades its objects in or out over `duration` (through their ObjectActive) and runs over at once.
class FadeActiveAction : public BaseAction {
    KESH_OBJECT(FadeActiveAction, BaseAction)
public:
    float duration = 1;
    std::vector<FadeObj> activeSceneObjs;
    void RunningLogic() override;
};

class SoundPlayAction : public BaseAction {
    KESH_OBJECT(SoundPlayAction, BaseAction)
public:
    std::string audioId;
    void RunningLogic() override;
};

class StopBgmAction : public BaseAction {
    KESH_OBJECT(StopBgmAction, BaseAction)
public:
    void RunningLogic() override;
};

}  // namespace kesh::world
