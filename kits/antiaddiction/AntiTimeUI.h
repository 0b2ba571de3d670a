#pragma once
// AntiTimeUI: the small label of the minutes played today against the minutes allowed. It shows
// itself while the player is under the daily allowance and follows the kit's play-time events.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace kesh {

class AntiTimeUI : public MonoBehaviour {
    KESH_OBJECT(AntiTimeUI, MonoBehaviour)
public:
    static constexpr const char* TemplateName = "AntiTimeUI";
    static constexpr float FadeSeconds = 0.3f;

    Ptr<Text> contentText;
    // The visible part.
    Ptr<Transform> child;
    bool _isShow = true;

    // Makes a label from the template under `parent` (the kit canvas's top layer); none when
    // the template or the parent is missing.
    static AntiTimeUI* Create(Transform* parent);

    // playTimeText with {0} the minutes played (at most the allowed) and {1} the allowed minutes.
    static std::string TimeText(int playedMinutes, int allowMinutes);

    void UpdateTime();
    void UpdateVisible(bool fade);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayTimeChanged() { UpdateTime(); }
    void OnTimeUIStateChanged() {
        UpdateVisible(true);
        UpdateTime();
    }
};

}  // namespace kesh
