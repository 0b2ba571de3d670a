#pragma once
// The rotary telephone of a room: PhoneSG4Drag is the dial under the finger, PhoneSG4Data keeps
// the digits and the three numbers and starts the conversation of a number that matches,
// PhoneSG4 plays a conversation line by line in two speech fields and sets its end status. The
// telephone applies its statuses itself; every timed call, routine and tween is bound to its
// object, so a closed window leaves nothing running.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Record.h"
#include "engine/core/RunState.h"
#include "engine/input/EventHandlers.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/minigames/skill/sg4/Sg4Rules.h"
#include "game/world/status/StatusParam.h"

namespace kesh::sg4 {

// One line of a conversation: its text id and its speaker (0 or 1).
class Dia : public Record {
    KESH_OBJECT(Dia, Record)
public:
    std::string id;
    int tag = 0;
};

class PhoneSG4 : public MonoBehaviour {
    KESH_OBJECT(PhoneSG4, MonoBehaviour)
public:
    static constexpr float startDelay = 0.2f, fadeSeconds = 0.3f, bgAlpha = 0.8f;

    std::vector<Dia> datas, datas02, datas03;
    StatusParam targetSP, targetSP02, targetSP03;
    Ptr<Text> dt, dt2;
    Ptr<Image> newsBg, newsBg2;
    std::string au_hangUp;

    void StartDialog(int phase);
    void PlayDialog();
    void OnDisable() override;
    bool Busy() const { return busy_; }
    int Index() const { return index_; }

private:
    Routine Lines();
    Routine Say(int speaker, std::string text, bool first);
    const std::vector<Dia>& Dialogs() const;
    const StatusParam& EndStatus() const;
    Text* Field(int speaker) const { return speaker == 0 ? dt.get() : dt2.get(); }
    Image* Bg(int speaker) const { return speaker == 0 ? newsBg.get() : newsBg2.get(); }

    int phase_ = 0;
    int index_ = 0;
    bool busy_ = false;
    bool spoken_[2] = {false, false};
    RoutineHandle lines_, typing_;
};

class PhoneSG4Data : public MonoBehaviour {
    KESH_OBJECT(PhoneSG4Data, MonoBehaviour)
public:
    static constexpr float dialogDelay = 0.3f;

    std::vector<int> keys, keys02, keys03;
    StatusParam targetSP, targetSP02, targetSP03;
    Ptr<PhoneSG4> psgMgr;
    StatusParam phaseSP01, phaseSP02, phaseSP03;
    Ptr<CanvasGroup> numGp;
    Ptr<Text> numUi;

    static PhoneSG4Data* Instance() { return Run().instance.get(); }
    void Awake() override { Run().instance = Ptr<PhoneSG4Data>(this); }

    void AddValue(int digit);
    void CheckClear();
    void PlayDialog();
    const PhoneNumber& Number() const { return number_; }
    int Phase() const { return phase_; }

    struct RunData {
        Ptr<PhoneSG4Data> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    bool Talking() const { return psgMgr && psgMgr->Busy(); }
    void ShowNumber(const Color& colour);
    void HideNumber();
    PhoneNumber number_;
    int phase_ = 0;
};

// The dial: pressed on its ring it follows the finger clockwise towards the finger stop; let go,
// it reads the hole at the reading point and runs back to rest.
class PhoneSG4Drag : public MonoBehaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    KESH_OBJECT(PhoneSG4Drag, MonoBehaviour)
public:
    Ptr<Transform> aroundAnchor;
    std::vector<Ptr<Transform>> numTs;
    Ptr<Transform> boardT, targetT, redT;
    std::string au_tele;
    float r0 = 1;

    void Start() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    const DialRules& Rules() const { return rules_; }
    bool Busy() const { return busy_; }

private:
    static bool Accepts(const PointerEventData& e);
    Sg4Point Centre() const;
    std::vector<Sg4Point> Holes() const;
    void SetDialAngle(float z);
    void RunBack(std::vector<DialRules::ReturnLeg> legs, size_t at);
    void Rested();

    DialRules rules_;
    Ptr<Transform> dragged_;
    Sg4Point preDir_;
    bool busy_ = false, autoRotating_ = false, dragable_ = false;
    float angle_ = 0;
};

}  // namespace kesh::sg4
