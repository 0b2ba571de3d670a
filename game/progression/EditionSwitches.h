#pragma once
// What the edition of the build shows: objects that belong to one platform or market only, the
// publishing information fetched from the service, and the demo edition's end card with its
// slide-out panel of outside links. Outside pages open through the platform's URL opener (http
// and https only); the publishing text is shown as plain text.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/time/Routine.h"
#include "framework/core/screens/KeshWindow.h"

namespace kesh {

class LabelGraphic;

enum class PlatformActiveType { None = 0, Android = 1, Ios = 2, PC = 3, AndroidAndIos = 4, HealthMode = 5, NotChina = 6 };

class PlatformActiveObjectMgr : public MonoBehaviour {
    KESH_OBJECT(PlatformActiveObjectMgr, MonoBehaviour)
public:
    PlatformActiveType platformType = PlatformActiveType::None;

    void Start() override;
    // Whether an object of that kind stays on this build.
    static bool Keeps(PlatformActiveType type);
};

class PublishInfoCtrl : public MonoBehaviour {
    KESH_OBJECT(PublishInfoCtrl, MonoBehaviour)
public:
    using Request = std::function<Routine(std::string json, std::function<void(const std::string&)> success, std::function<void()> fail)>;

    Ptr<LabelGraphic> info;
    std::string projectName = "Zerovever";

    // Stands in for the anti-addiction kit's publishing-information query when set, for the run.
    static Request& requestData() { return Run().requestData; }

    void Start() override { ShowInfo(); }
    void ShowInfo();
    // One flat JSON object of the pair.
    static std::string RequestText(const std::string& projectName);

    struct RunData {
        Request requestData;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class DemoEndingButton : public MonoBehaviour {
    KESH_OBJECT(DemoEndingButton, MonoBehaviour)
public:
    void OpenDemoEndingWindow();
};

// The outside addresses of the demo edition.
struct DemoLinks {
    static inline const std::string feedbackChinese = "https://kesh-game.example.org/feedback/zh";
    static inline const std::string feedbackOther = "https://kesh-game.example.org/feedback/en";
    static inline const std::string store = "https://kesh-game.example.org/store";
    static inline const std::string chat = "https://kesh-game.example.org/chat";
    static inline const std::string x = "https://kesh-game.example.org/social/x";
    static inline const std::string ins = "https://kesh-game.example.org/social/photos";
    static inline const std::string blbl = "https://kesh-game.example.org/social/videos";
    static inline const std::string xhs = "https://kesh-game.example.org/social/notes";
    // The form for the shown language: Chinese (6) has its own.
    static const std::string& Feedback();
};

class DemoEndiingWindow : public KeshWindow {
    KESH_OBJECT(DemoEndiingWindow, KeshWindow)
public:
    Ptr<GameObject> en_title;
    Ptr<GameObject> cn_title;

    void OnEnabled() override;
    void OnClickModalHandle() override { CloseScreen(); }
    void BackToMenu();
    void ClickQuestion();
};

class DemoAdOption : public MonoBehaviour {
    KESH_OBJECT(DemoAdOption, MonoBehaviour)
public:
    Ptr<Transform> rightPivot;
    Ptr<Transform> leftPivot;
    Ptr<GameObject> openBtnBg;
    Ptr<GameObject> openBtnGo;
    Ptr<GameObject> closeBtnGo;
    Ptr<GameObject> cnGO;
    Ptr<GameObject> enGo;

    void OnEnable() override;
    void OnDisable() override;
    void Open();
    void Close();
    void UpdateImage();
    void ClickSteam();
    void ClickFeedBack();
    void ClickDiscord();
    void ClickX();
    void ClickIns();
    void ClickBLBL();
    void ClickXHS();

private:
    void MoveTo(const Ptr<Transform>& pivot, void (DemoAdOption::*arrived)());
    void OpenArrived();
    void CloseArrived();
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::PlatformActiveType, "None", "Android", "Ios", "PC", "AndroidAndIos", "HealthMode", "NotChina")
