#pragma once
// UI_Coin: the coin figure of the game view. It shows which character is played and, when
// tapped, loads the other character's scene of the same chapter behind the loading overlay; it
// also carries out the step to the next chapter. The room's level action sets where its next tap
// leads through the world's coin seam.

#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"
#include "game/world/status/SaveType.h"
#include "game/world/WorldServices.h"

namespace kesh {

class SpineEntity;

class UI_Coin : public BaseObject, public ICoinFigure {
    KESH_OBJECT(UI_Coin, BaseObject)
public:
    // The overlay comes up this long after a tap; the coin is held this long after the load.
    static constexpr float overlayDelay = 0.4f;
    static constexpr float releaseDelay = 0.4f;

    // Sorting order 10 while a switch runs, 0 otherwise.
    Ptr<Canvas> coinCanvas;
    // The coin skeleton; the coin's own object when unset.
    Ptr<Transform> target;
    std::string boyLoop = "boyLoop";
    std::string girlLoop = "girlLoop";
    std::string boyToGirl = "boyToGirl";
    std::string girlToBoy = "girlToBoy";
    std::string clickAudioId;
    // The chapter id a tap switches to, and the next chapter's id.
    std::string nextSceneName;
    std::string nextchapterSceneName;
    bool Lock = false;

    // Raised by the chapter scene with the character it found (the diary button listens), and
    // with the old character just after a switch has been asked for.
    Event<void(Gender)> OnGenderChanged;
    Event<void(Gender)> OnGenderChangeBefore;

    UI_Coin();
    ~UI_Coin() override;

    // The coin that woke last; none once it is gone.
    static UI_Coin* Instance() { return Run().instance.get(); }

    void OnAwake() override;
    void OnStart() override;
    void OnEnabled() override;

    // The tap: the other character's scene of this chapter.
    void ChangeScene();
    // The step to the next chapter (nextchapterSceneName).
    void ChangeChapterSceneName() override;
    // A scene script hands the player over: no gate, no lock, no coin animation.
    void ChangePlayer();
    void ChangeSceneName(const std::string& level) { nextSceneName = level; }
    void ChangeChapterSceneName(const std::string& level) { nextchapterSceneName = level; }
    void SetNextScene(const std::string& next, const std::string& nextChapter) override {
        nextSceneName = next;
        nextchapterSceneName = nextChapter;
    }
    void GenderChanged(Gender gender) override { OnGenderChanged.Invoke(gender); }
    void PlayAnimByGender(Gender current, Gender next);

    // The stored character (the boy without a store).
    static Gender StoredGender();
    // The chapter id of the scene that is active: its name without "Level".
    static std::string CurrentChapterId();

    struct RunData {
        Ptr<UI_Coin> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    // Asks for the chapter scene; on a refusal (an id of no table) every step taken is undone.
    bool RequestScene(const std::string& chapterId, Gender& nextGender);
    // The load's completion (strip, overlay, and with `release` the coin itself), the overlay
    // after its delay, the coin canvas over the others.
    void StartSwitch(bool release);
    void SetSorting(int order);

    std::unique_ptr<SpineEntity> _spineEntity;
    Gender _curGender = Gender::boy;
    Gender _nextGender = Gender::boy;
};

}  // namespace kesh
