#pragma once
// UI_Diary: the diary button's skeleton figure. It wears the current character's skin and shows
// a red dot while that character has unread diary entries of the saved chapter.
// DiaryArea: the diary control of the game view; a click opens the diary window at the current
// year's entry when the character has it.

#include <memory>
#include <string>

#include "engine/core/RunState.h"
#include "framework/core/app/BaseObject.h"
#include "game/world/DiaryTipArgs.h"
#include "game/world/status/SaveType.h"

namespace kesh {

class SpineEntity;

class UI_Diary : public BaseObject {
    KESH_OBJECT(UI_Diary, BaseObject)
public:
    static constexpr const char* allRead = "loop1";
    static constexpr const char* dotUp = "act-DiaryTips";
    static constexpr const char* dotLoop = "loop2";
    static constexpr const char* windowOpen = "loop3";
    static constexpr const char* dotDown = "act-DiaryTips2";

    // The figure's skeleton; the button's own object when unset.
    Ptr<Transform> skeleton;
    std::string tipAudioId;

    UI_Diary();
    ~UI_Diary() override;

    // The first diary button that woke; none once it is gone.
    static UI_Diary* Instance() { return Run().instance.get(); }

    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

    void ChangeGender(Gender gender);
    void UpdateRedDot();
    void OnGenderChange(Gender gender);
    void OnDiaryAdd(DiaryTipArgs args);
    void OnDiaryWindowShowing();
    void OnDiaryWindowClosed(Gender gender);

    // The animation on track 0; empty without a skeleton.
    std::string CurrentAnimation() const;

    struct RunData {
        Ptr<UI_Diary> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    void Play(const std::string& name, bool loop);
    // `first` once, then `then` looping.
    void PlayThen(const std::string& first, const std::string& then);

    std::unique_ptr<SpineEntity> _spineEntity;
};

class DiaryArea : public MonoBehaviour {
    KESH_OBJECT(DiaryArea, MonoBehaviour)
public:
    // The current year record's diary key: five characters of its level name from the sixth.
    static std::string CurrentDiaryId();
    void OnClick();
};

}  // namespace kesh
