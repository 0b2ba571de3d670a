#pragma once
// The skeletal members driven by presses or by calls from content: the press-and-release area,
// the remembered one-shot started by a call, the diary book, and small players of one animation
// and of event sounds.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "game/world/areas/BaseArea.h"

namespace kesh {

// Press plays `act` then loops `loop2`; release (or the pointer leaving) plays `act2` then loops
// `loop`. A release during `act` waits for its end.
class PointerSpinePlayArea : public BaseArea {
    KESH_OBJECT(PointerSpinePlayArea, BaseArea)
public:
    std::string act, loop, act2, loop2;
    std::unique_ptr<SpineEntity> _spineEntity;
    std::vector<SpineEventAudio> eventAudios;
    bool useMix = true;
    std::string audioId;
    std::string audioId2;
    bool _busy = false, _isDown = false, _isUp = false;

    PointerSpinePlayArea();
    ~PointerSpinePlayArea() override;
    void Awake() override;
    void Start() override;
    void OnDownHandle(PointerEventData& e) override;
    void OnPointerUp(GameObject* go, PointerEventData& e);

private:
    void ApplyMixRule();
    void PressEnded();
    void Release();
};

// A remembered one-shot started by a call; Done once played in a started game. Its lock is never
// cleared.
class SetStatusPlaySpine : public MonoBehaviour {
    KESH_OBJECT(SetStatusPlaySpine, MonoBehaviour)
public:
    std::string animClickName;
    std::string animLoopName;
    std::unique_ptr<SpineEntity> _spineEntity;
    bool Lock = false;
    std::string audioId1;

    SetStatusPlaySpine();
    ~SetStatusPlaySpine() override;
    std::string ClickKey() const { return SpineClickKey(gameObject()); }
    void Start() override;
    virtual void InitAnimation();
    void OnSetStatusPlayAnim();
    virtual void SaveClick(const std::string& key);

private:
    bool IsDone() const;
    void Played();
};

// The book of the diary mini-game, driven by the game's calls.
class ClickSpineDairyGMArea : public MonoBehaviour {
    KESH_OBJECT(ClickSpineDairyGMArea, MonoBehaviour)
public:
    using Done = std::function<void()>;

    // The bead puzzle's control; its field "canOpen" says whether the lock animation is over.
    Ptr<Component> beadChangeControl;
    Ptr<Transform> target1;
    std::unique_ptr<SpineEntity> _seDiary;
    std::string idleName, clickOpenName, loopOpenName, clickLockName, clickNextPage, loopMapPage, clickBackToFirstPage, CloseName;
    bool Lock = false;

    ClickSpineDairyGMArea();
    ~ClickSpineDairyGMArea() override;
    void Start() override;
    void OpenDiary(Done done);
    void OnClickRight(Done done);
    void OnClickLeft(Done done);
    void CloseDiary(Done done);
    void OnClickLock();
    void GetMap();
    // The bead puzzle (or what stands for it) lets the diary open.
    bool BeadsCanOpen() const;

private:
    // Unless locked: `once`, then unlock, `done`, and `then` looped when named.
    void PlayPage(const std::string& once, const std::string& then, Done done);
};

// Plays `act` then loops `loop` (or `act` on a track that is cleared at its end), with a sound
// after `auDelay` seconds.
class PlaySpine : public MonoBehaviour {
    KESH_OBJECT(PlaySpine, MonoBehaviour)
public:
    Ptr<Transform> target;
    std::string act, loop;
    int track = 0;
    std::string au_act;
    float auDelay = 0;
    std::unique_ptr<SpineEntity> _spineEntity;

    PlaySpine();
    ~PlaySpine() override;
    void Start() override;
    void Play();
    void PlayAndClearTrack();
    void PlayAudio();
};

class AnimTrackPlayCtrl : public MonoBehaviour {
    KESH_OBJECT(AnimTrackPlayCtrl, MonoBehaviour)
public:
    std::string animName;
    int track = 0;
    bool clearTrackOnEnd = false;
    std::unique_ptr<SpineEntity> _spineEntity;

    AnimTrackPlayCtrl();
    ~AnimTrackPlayCtrl() override;
    void Start() override;
    void Play();
};

// Event sounds of the skeleton on its object, muted while `playAudio` is off.
class EventAudioPlay : public MonoBehaviour {
    KESH_OBJECT(EventAudioPlay, MonoBehaviour)
public:
    std::unique_ptr<SpineEntity> _spineEntity;
    std::vector<SpineEventAudio> eventAudios;
    bool playAudio = true;

    EventAudioPlay();
    ~EventAudioPlay() override;
    void Start() override;
    void SetPlayAudio(bool value) { playAudio = value; }
};

}  // namespace kesh
