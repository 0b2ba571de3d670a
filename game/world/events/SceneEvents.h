#pragma once
// The scene event kinds: each does one thing to the room when fired (see EventAbstract).

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/Selectable.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

// Invokes its editor-bound action.
class ActionEvent : public EventAbstract {
    KESH_OBJECT(ActionEvent, EventAbstract)
public:
    CallbackList<> action;
    void ActionEventOn() { action.Invoke(); }

protected:
    void EventAction() override { action.Invoke(); }
};

// Pushes a rigid body by an impulse.
class AddForceEvent : public EventAbstract {
    KESH_OBJECT(AddForceEvent, EventAbstract)
public:
    Ptr<Rigidbody2D> rigid;
    Vector2 force;
    // Finds the body; an initiative flag does not fire this kind.
    void Start() override;

protected:
    void EventAction() override;
};

// Plays one animation of the skeleton on its object.
class AnimEvent : public EventAbstract {
    KESH_OBJECT(AnimEvent, EventAbstract)
public:
    bool isPlayReset = true;
    SpineAssetData spineData;
    std::string animName;
    int trackLine = 0;
    bool loop = false;

    void Awake() override { spineData.ComponentsGet(this); }
    virtual void StartToPlayAnimation();

protected:
    void EventAction() override { StartToPlayAnimation(); }
    void Play();
};

// Plays one animation of a list, picked at random.
class RandomAnimEvent : public AnimEvent {
    KESH_OBJECT(RandomAnimEvent, AnimEvent)
public:
    std::vector<std::string> animNames;
    void StartToPlayAnimation() override;
};

// Holds an animation at the point of the slider value, between the fractions startTime and stopTime.
class AnimSliderEvent : public SliderEvent {
    KESH_OBJECT(AnimSliderEvent, SliderEvent)
public:
    SpineAssetData spineData;
    float startTime = 0;
    float stopTime = 1;
    std::string animName;
    std::string animBasicName;
    int trackLine = 0;
    bool loop = false;

    void Awake() override { spineData.ComponentsGet(this); }
    void SetAnimTime();

protected:
    void EventAction() override { SetAnimTime(); }
};

// Steps through a list of animations; on while the correct one plays.
class AnimSwitchEvent : public SwitchEvent {
    KESH_OBJECT(AnimSwitchEvent, SwitchEvent)
public:
    SpineAssetData spineData;
    std::vector<std::string> animNames;
    int currentAnimIndex = 0;
    int correctAnimIndex = 0;
    bool loop = false;
    int trackLine = 0;

    void Awake() override { spineData.ComponentsGet(this); }
    void ChangeSwitch() override;
};

class SpriteData : public Record {
    KESH_OBJECT(SpriteData, Record)
public:
    Ptr<Sprite> sprite;
    std::string str;
};

// Keeps sprites with text keys; firing it changes nothing.
class ChangeSpriteEvent : public EventAbstract {
    KESH_OBJECT(ChangeSpriteEvent, EventAbstract)
public:
    std::vector<SpriteData> datas;
    Ptr<SpriteRenderer> render;

protected:
    void EventAction() override {}
};

// Tweens the colour, or only the alpha, of the moved object.
class ColorMoveEvent : public TransMoveEvent {
    KESH_OBJECT(ColorMoveEvent, TransMoveEvent)
public:
    bool isOnlyA = false;
    bool includeChild = false;
    bool fromSelf = true;
    Color initColor{1, 1, 1, 1};
    Color tarColor{1, 1, 1, 0};
    void MoveTrans() override;
};

// A switch that also colours one slot of a skeleton.
class ColorSwitchEvent : public SwitchEvent {
    KESH_OBJECT(ColorSwitchEvent, SwitchEvent)
public:
    Ptr<WorldSkeleton> skeleton;
    std::string slotName;
    Color offColor{1, 1, 1, 1};
    Color onColor{1, 1, 1, 1};

    // The slot lives inside the skeleton, which may be rebuilt, so it is found by name on each use.
    void Start() override {}
    void ChangeSwitch() override;
};

// Flips the enabled flag of a behaviour.
class ComponentEvent : public EventAbstract {
    KESH_OBJECT(ComponentEvent, EventAbstract)
public:
    Ptr<GameObject> go;
    std::string componentName;
    Ptr<Component> component;

protected:
    void EventAction() override;
};

// Sets the enabled flag of a behaviour.
class ComponentControllEvent : public ComponentEvent {
    KESH_OBJECT(ComponentControllEvent, ComponentEvent)
public:
    bool isEnable = true;

protected:
    void EventAction() override;
};

// Fires every other event on its own object.
class EventsEvent : public EventAbstract {
    KESH_OBJECT(EventsEvent, EventAbstract)
protected:
    void EventAction() override;
};

// Calls a callback that code sets.
class HandlerEvent : public EventAbstract {
    KESH_OBJECT(HandlerEvent, EventAbstract)
public:
    std::function<void()> handler;

protected:
    void EventAction() override {
        if (handler) handler();
    }
};

// Moves a sprite and a skeleton's renderer to a sorting layer and order.
class LayerChangeEvent : public EventAbstract {
    KESH_OBJECT(LayerChangeEvent, EventAbstract)
public:
    Ptr<SpriteRenderer> sprite;
    Ptr<WorldSkeleton> anim;
    std::string layerName;
    int layerOrder = 0;

    void ChangeOrderSort(const std::string& layer, int order);

protected:
    void EventAction() override { ChangeOrderSort(layerName, layerOrder); }
};

// Fires each listed event alone (not its group).
class MultiEvent : public EventAbstract {
    KESH_OBJECT(MultiEvent, EventAbstract)
public:
    std::vector<Ptr<EventAbstract>> events;

protected:
    void EventAction() override;
};

// Flips an object's own active flag.
class ObjectEvent : public EventAbstract {
    KESH_OBJECT(ObjectEvent, EventAbstract)
public:
    Ptr<GameObject> go;

protected:
    void EventAction() override;
};

// Sets an object's active flag.
class ObjectControllEvent : public ObjectEvent {
    KESH_OBJECT(ObjectControllEvent, ObjectEvent)
public:
    bool active = false;

protected:
    void EventAction() override;
};

// Places the moved object at the start and tweens it to the target position.
class PosMoveEvent : public TransMoveEvent {
    KESH_OBJECT(PosMoveEvent, TransMoveEvent)
public:
    bool worldSpace = false;
    void MoveTrans() override;
};

class PosSliderEvent : public TransSliderEvent {
    KESH_OBJECT(PosSliderEvent, TransSliderEvent)
public:
    void SetTrans() override;
};

// Sets the start rotation and tweens to the target one.
class RotateMoveEvent : public TransMoveEvent {
    KESH_OBJECT(RotateMoveEvent, TransMoveEvent)
public:
    bool isQuaternion = true;
    void MoveTrans() override;
};

class RotateSliderEvent : public TransSliderEvent {
    KESH_OBJECT(RotateSliderEvent, TransSliderEvent)
public:
    void SetTrans() override;
};

// Sets an object's world rotation.
class RotationChangeEvent : public EventAbstract {
    KESH_OBJECT(RotationChangeEvent, EventAbstract)
public:
    Vector3 rotate;
    Ptr<GameObject> go;
    void Awake() override;

protected:
    void EventAction() override;
};

// Sets the start scale and tweens to the target one.
class ScaleMoveEvent : public TransMoveEvent {
    KESH_OBJECT(ScaleMoveEvent, TransMoveEvent)
public:
    void MoveTrans() override;
};

class ScaleSliderEvent : public TransSliderEvent {
    KESH_OBJECT(ScaleSliderEvent, TransSliderEvent)
public:
    void SetTrans() override;
};

// Tweens a named float of some materials.
class ShaderFloatMoveEvent : public EventAbstract {
    KESH_OBJECT(ShaderFloatMoveEvent, EventAbstract)
public:
    Ptr<GameObject> go;
    float totalTime = 1;
    std::vector<Ptr<Material>> material;
    std::string valueName;
    float from = 0;
    float to = 1;
    void Awake() override;

protected:
    void EventAction() override;
};

// Moves a UI slider to the event's value.
class SliderValueEvent : public SliderEvent {
    KESH_OBJECT(SliderValueEvent, SliderEvent)
public:
    Ptr<Slider> slider;
    // Finds the slider; an initiative flag does not fire this kind.
    void Start() override;

protected:
    void EventAction() override;
};

// Changes the skin of a world skeleton, a UI skeleton, or both.
class SpineSkinEvent : public EventAbstract {
    KESH_OBJECT(SpineSkinEvent, EventAbstract)
public:
    Ptr<WorldSkeleton> skeleton;
    std::string skeletonSkinName;
    Ptr<SkeletonGraphic> graphic;
    std::string graphicSkinName;

protected:
    void EventAction() override;
};

class SpriteInfo : public Record {
    KESH_OBJECT(SpriteInfo, Record)
public:
    Ptr<Sprite> sprite;
    std::string str = "0";
};

// Steps a renderer through a list of sprites; on while the correct one shows.
class SpriteChangeEvent : public SwitchEvent {
    KESH_OBJECT(SpriteChangeEvent, SwitchEvent)
public:
    Ptr<SpriteRenderer> render;
    std::vector<SpriteInfo> sprites;
    int currentIndex = 0;
    int correctIndex = 0;

    // Finds the renderer; an initiative flag does not fire this kind.
    void Start() override;
    void ChangeSwitch() override;
};

// Moves a transform among its siblings.
class TransIndexEvent : public EventAbstract {
    KESH_OBJECT(TransIndexEvent, EventAbstract)
public:
    enum class TransType { first = 0, last = 1, index = 2 };
    TransType type = TransType::first;
    Ptr<Transform> trans;
    unsigned int index = 0;

protected:
    void EventAction() override;
};

// Opens the window named by a screen name.
class WindowOpenEvent : public EventAbstract {
    KESH_OBJECT(WindowOpenEvent, EventAbstract)
public:
    std::string windowName;

protected:
    void EventAction() override;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::TransIndexEvent::TransType, "first", "last", "index")
