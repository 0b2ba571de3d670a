#pragma once
// The scene side of the survey close-ups and the scripts inside some close-up templates:
// SurveyArea (a room area that opens its survey), GameTool (opens its survey when it wakes),
// SnowGlobeSG2 (plays its next animation per click), BookSG1 (a three-page book with two
// buttons) and Shop15GS2 (a sliding tip panel with a localised text).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "framework/media/text/LocalizationLabel.h"
#include "game/world/areas/BaseArea.h"

namespace kesh {

class SpineEntity;

class SurveyArea : public BaseArea {
    KESH_OBJECT(SurveyArea, BaseArea)
public:
    std::string surveyID;
    // The window plays its opening sound.
    bool playAudio = true;

    void OnClickHandle(PointerEventData&) override { OnClick(); }
    // Opens the survey window from the screen point of Target().
    void OnClick();
};

class GameTool : public MonoBehaviour {
    KESH_OBJECT(GameTool, MonoBehaviour)
public:
    std::string surveyId;
    void Awake() override;
};

class SnowGlobeSG2 : public MonoBehaviour {
    KESH_OBJECT(SnowGlobeSG2, MonoBehaviour)
public:
    std::vector<std::string> animName;
    std::string audioId;
    int curIndex = 0;
    // An animation is playing.
    bool Lock = false;

    SnowGlobeSG2();
    ~SnowGlobeSG2() override;
    void Start() override;
    void ClickPlay();

private:
    std::unique_ptr<SpineEntity> _spineEntity;
};

class BookSG1 : public MonoBehaviour {
    KESH_OBJECT(BookSG1, MonoBehaviour)
public:
    static constexpr int lastPage = 2;

    Ptr<Transform> book;
    Ptr<GameObject> buttonLeft;
    Ptr<GameObject> buttonRight;
    int curPage = 0;
    bool Lock = false;
    // Turning from page i to i + 1, and from i + 1 back to i.
    std::vector<std::string> PageDown;
    std::vector<std::string> PageUp;
    std::string pageAudioId;

    BookSG1();
    ~BookSG1() override;
    void Start() override;
    void UpdateButton();
    void PageDownButton();
    void PageUpButton();

private:
    void Turn(const std::vector<std::string>& names, int index);
    std::unique_ptr<SpineEntity> _spineEntity;
};

class Shop15GS2 : public MonoBehaviour {
    KESH_OBJECT(Shop15GS2, MonoBehaviour)
public:
    static constexpr float duration = 0.3f;

    // The tip panel's local position when closed and when open.
    Vector3 originPos{0, 0, 0};
    Vector3 targetPos{0, 0, 0};
    Ptr<LocalizationLabel> label;
    Ptr<CanvasGroup> tipG;
    Ptr<GameObject> bg;
    bool _busy = false;

    void OpenTip(const std::string& textId);
    void CloseTip();
};

}  // namespace kesh
