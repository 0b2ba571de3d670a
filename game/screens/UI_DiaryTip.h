#pragma once
// UI_DiaryTip: the diary toast of the game view. A diary entry added with a tip waits in the
// running game's pending tips until a calm moment (free play, no window, no other toast) and then
// plays as a skeleton animation with the tip's text. It tries again whenever something settles:
// an entry is added, the year changes, free play resumes, a screen closes.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/media/text/LocalizationLabel.h"
#include "game/world/DiaryTipArgs.h"

namespace kesh {

class LevelChangeController;
class SpineEntity;

class UI_DiaryTip : public BaseObject {
    KESH_OBJECT(UI_DiaryTip, BaseObject)
public:
    static constexpr float listenDelay = 0.2f;
    static constexpr const char* playAnim = "act-DiaryTips1";
    static constexpr const char* restAnim = "init";

    Ptr<LocalizationLabel> label;
    std::string au_tip;

    UI_DiaryTip();
    ~UI_DiaryTip() override;

    void OnAwake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void CheckTip();
    // Queues every pending tip the queue does not hold yet.
    void AddTip();
    // Forgets the tips shown since the queue last ran empty.
    void RemoveTipId();
    // The listeners, 0.2 s after the toast is enabled.
    void RegisterListeners();

    bool Busy() const { return _busy; }
    const std::deque<DiaryTipArgs>& Queue() const { return _queue; }

private:
    Routine PlayTip(DiaryTipArgs tip);
    void RemoveListeners();
    void ClearText();

    std::unique_ptr<SpineEntity> spineEntity;
    std::deque<DiaryTipArgs> _queue;
    std::vector<std::string> showedTipList;
    bool _busy = false;
    bool _tipDone = false;
    bool listening = false;
    Ptr<LevelChangeController> levels;
};

}  // namespace kesh
