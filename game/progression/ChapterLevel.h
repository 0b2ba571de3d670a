#pragma once
// The chapter scene: every year of the chapter is one room object, all present at once, so a
// year change never loads a scene. ChapterLevel makes one room the current year; each room's
// LevelContextController fades it; LevelChangeController keeps the current year record across
// scenes and loads chapter scenes, 0.6 s after it is asked.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "framework/core/app/ComponentSingleton.h"
#include "framework/core/levels/LevelObject.h"
#include "framework/tween/shortcuts/BaseTweenerParam.h"
#include "game/world/status/SaveType.h"
#include "game/world/tables/ChapterCfg.h"

namespace kesh {

class BgAudioControl;
class KeshRendererGroup;
class Light2DGroup;
class MainLight2D;
class Volume;

// The fade of one year room: its render group's alpha between the alphas of its tween's two
// colours, eased by the tween's curve, with its lights' intensity, its post-processing volumes'
// weight and its ambient sounds' scroll share following the same value.
class LevelContextController : public MonoBehaviour {
    KESH_OBJECT(LevelContextController, MonoBehaviour)
public:
    Ptr<KeshRendererGroup> renderGroup;
    Ptr<Light2DGroup> light2DGroup;
    std::vector<Ptr<Volume>> volumes;
    std::vector<Ptr<BgAudioControl>> audioControl;
    // Only the duration, the curve and the alphas of the two colours are read.
    KeshGame::Tween::ColorTweenParam tweenParam = DefaultTween();

    // Alpha, lights, volumes and sounds.
    void SetFloat(float v);
    // The lights and volumes only: the room's alpha and sounds keep their values.
    void SetLightColor(float v);
    void ChangeVolumeValue(float v);
    void ChangeAudioValue(float v);
    // Half a second from transparent to opaque, linear.
    static KeshGame::Tween::ColorTweenParam DefaultTween();
    // Fades the room's renderers to the from alpha (reverse) or the to alpha; `callBack` runs once
    // at the end.
    void BGChange(bool reverse, std::function<void()> callBack);
    // The same fade for the volumes, sounds and lights: a value tween on the room from the
    // renderers' alpha to the same target over the same time (not eased by the curve).
    void GroupChange(bool reverse);
    // BGChange then GroupChange; the room's values reach the target before `callBack` runs.
    void TweenFloat(bool reverse, std::function<void()> callBack);

private:
    float Target(bool reverse) const { return reverse ? tweenParam.fromValue.a : tweenParam.toValue.a; }
    void SetGroupValue(float v);
};

class LevelPrefabObject : public BaseObject {
    KESH_OBJECT(LevelPrefabObject, BaseObject)
public:
    Ptr<GameObject> fakieObj;
    Ptr<LevelContextController> controller;
    // The room's light colour is its main light's.
    Ptr<MainLight2D> mainLight;
    // Shown while the room fades; shown only while the room is the current year.
    Ptr<GameObject> gradualObj;
    Ptr<GameObject> enterObj;

    void OnStart() override;
    void GradualChange(float v);
    void ChangeLevel(bool isOn);
    void EnterLevel() { ChangeLevel(true); }
    void ExitLevel() { ChangeLevel(false); }
    void GradualEnterLevel(std::function<void()> callBack = nullptr);
    void GradualExitLevel();
};

class ChapterLevel : public LevelObject {
    KESH_OBJECT(ChapterLevel, LevelObject)
public:
    // The strip distance at or below which a room is fully shown, and at or beyond which a
    // preview leaves it unchanged.
    static constexpr float appearDis = 0.2f;
    static constexpr float disappearDis = 0.8f;

    Gender gender = Gender::boy;
    std::vector<Ptr<LevelPrefabObject>> levelData;
    bool hasChange = false;
    bool isColorOut = false;

    // The chapter scene that woke last (with the framework running); none once it is gone.
    static ChapterLevel* CurrentChapterCtl() { return Run().currentChapterCtl.get(); }

    void OnAwake() override;
    // Makes the year current; false when it already was and no preview touched a room.
    bool SetLevelToChange(const LevelVO& levelVO);
    // The year at that place among the years the character has on the strip (the table's open
    // ones and the added ones, in table order), made current; false for a place past them.
    bool EnterYear(int index);
    // The chapter's year of that level name made current, whether or not it is on the strip
    // (the placeholder year buttons of the sample chapter).
    bool EnterYearNamed(const std::string& levelName);
    // One step of a strip preview: each pair is {level name, strip distance}.
    using Preview = std::optional<std::pair<std::string, float>>;
    void SetLevelsChange(const Preview& last, const Preview& next);
    // The preview weight of a room at strip distance `d`; none when the room is left unchanged.
    static std::optional<float> Weight(float d);

    struct RunData {
        Ptr<ChapterLevel> currentChapterCtl;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    LevelPrefabObject* Room(const std::string& levelName) const;
    bool LevelFrameChange(const Preview& pair);
    // The global light between the two rooms' main light colours, by the next room's weight.
    void GlobalLightColorChange(const Preview& last, const Preview& next);
};

// Kept across scene loads: the current year record and the loads of chapter scenes.
class LevelChangeController : public ComponentSingleton<LevelChangeController> {
    KESH_OBJECT(LevelChangeController, MonoBehaviour)
public:
    static constexpr float chapterLoadDelay = 0.6f;

    // (old year's level name, new year's level name).
    Event<void(std::string, std::string)> onLevelChanged;

    void Init() override;
    // False when `newLevel` is the record held already; a fresh record of the same year is a change.
    bool SetCurrentLevel(const LevelVO& newLevel);
    // Loads the chapter scene of that id from the boy's or else the girl's table, 0.6 s later.
    // An id of neither table logs, lifts a fade to dark that led here and answers false.
    bool ChangeChapterSceneByName(const std::string& sceneName, Gender& nextGender);
    void ChangeScene(const ChapterVO& vo);
};

}  // namespace kesh
