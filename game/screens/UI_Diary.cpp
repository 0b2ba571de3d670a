/*
 * Keeps the diary button's animation in step with the read state held by DiarySaveManager. Events
 * for an added entry, an opening window, a closing window and a switched character each lead to a
 * handler that picks the next animation. There is no separate state field: the name of the running
 * animation is the state, and UpdateRedDot and OnDiaryWindowShowing branch on it. DiaryArea is the
 * other end of the path, since its click asks for the window and then posts the event that the
 * button reacts to.
 */
#include "game/screens/UI_Diary.h"

#include "framework/core/events/GameEventCenter.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/screens/UI_Coin.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/status/DiarySaveManager.h"
#include "game/world/status/PlayerData.h"

namespace kesh {

namespace {
// Adding and removing both build their handle here, so the two calls name the same object and
// method.
EventHandle<DiaryTipArgs> AddHandle(UI_Diary* d) { return EventHandle<DiaryTipArgs>(d, &UI_Diary::OnDiaryAdd); }
EventHandle<> ShowingHandle(UI_Diary* d) { return EventHandle<>(d, &UI_Diary::OnDiaryWindowShowing); }
}  // namespace

UI_Diary::UI_Diary() = default;
UI_Diary::~UI_Diary() = default;

void UI_Diary::OnAwake() {
    BaseObject::OnAwake();
    if (!Run().instance) Run().instance = Ptr<UI_Diary>(this);
    _spineEntity = std::make_unique<SpineEntity>(skeleton ? static_cast<Component*>(skeleton.get()) : transform());
    GameEventCenter::AddListener(EventId::DiaryAdd, AddHandle(this));
    AddListener("OnDiaryClosed", EventHandle<Gender>(this, &UI_Diary::OnDiaryWindowClosed));
    GameEventCenter::AddListener(EventId::DiaryWindowShowing, ShowingHandle(this));
}

void UI_Diary::OnStart() {
    BaseObject::OnStart();
    if (UI_Coin* coin = UI_Coin::Instance()) coin->OnGenderChanged.Add(Delegate<void(Gender)>(this, &UI_Diary::OnGenderChange));
    // The delegate above reports later switches only, so the character already stored has to be
    // applied once here.
    ChangeGender(UI_Coin::StoredGender());
}

void UI_Diary::OnDestroyed() {
    GameEventCenter::RemoveListener(EventId::DiaryAdd, AddHandle(this));
    GameEventCenter::RemoveListener(EventId::DiaryWindowShowing, ShowingHandle(this));
    RemoveAllListener();
    if (UI_Coin* coin = UI_Coin::Instance()) coin->OnGenderChanged.Remove(Delegate<void(Gender)>(this, &UI_Diary::OnGenderChange));
    BaseObject::OnDestroyed();
}

std::string UI_Diary::CurrentAnimation() const { return _spineEntity ? _spineEntity->AnimationName() : std::string(); }

void UI_Diary::Play(const std::string& name, bool loop) {
    if (_spineEntity) _spineEntity->PlayAnimation(name, loop);
}

void UI_Diary::PlayThen(const std::string& first, const std::string& then) {
    if (!_spineEntity) return;
    // `then` is captured by value because the callback runs after this call has returned and its
    // reference arguments may be gone.
    _spineEntity->PlayAnimation(first, false, SpineCompleteCallback(this, "PlayThen", [this, then] { Play(then, true); }));
}

void UI_Diary::ChangeGender(Gender gender) {
    if (_spineEntity) _spineEntity->ChangeSkin(gender == Gender::girl ? "G" : "B");
    if (DiarySaveManager::Instance().IsAllReadDiary(gender))
        Play(allRead, false);
    else
        PlayThen(dotUp, dotLoop);
}

// With unread entries the next step depends on what is playing: from "loop1" the dot rises and
// then loops, from "loop3" it goes straight to "loop2", and a dot already rising or looping is not
// restarted. The sound plays in all three cases.
void UI_Diary::UpdateRedDot() {
    if (DiarySaveManager::Instance().IsAllReadDiary(UI_Coin::StoredGender())) {
        Play(allRead, false);
        return;
    }
    std::string current = CurrentAnimation();
    if (current == allRead)
        PlayThen(dotUp, dotLoop);
    else if (current == windowOpen)
        Play(dotLoop, true);
    if (!tipAudioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(tipAudioId);
}

void UI_Diary::OnGenderChange(Gender gender) {
    ChangeGender(gender);
    UpdateRedDot();
}

void UI_Diary::OnDiaryAdd(DiaryTipArgs args) {
    if (args.gender == UI_Coin::StoredGender()) UpdateRedDot();
}

void UI_Diary::OnDiaryWindowShowing() {
    // From the state without a dot the dot rises first and the open loop follows; otherwise the
    // open animation plays once, directly.
    if (CurrentAnimation() == allRead)
        PlayThen(dotUp, windowOpen);
    else
        Play(windowOpen, false);
}

void UI_Diary::OnDiaryWindowClosed(Gender gender) {
    if (DiarySaveManager::Instance().IsAllReadDiary(gender))
        PlayThen(dotDown, allRead);
    else
        Play(dotLoop, true);
}

// ---- the diary control -----------------------------------------------------------------------

std::string DiaryArea::CurrentDiaryId() {
    const std::string& name = PlayerData::Instance().levelVo.levelName;
    // A name such as "abcde1908B" gives "1908B". The length test also keeps substr from throwing
    // on names shorter than five characters; those give an empty id.
    return name.size() > 5 ? name.substr(5, 5) : std::string();
}

void DiaryArea::OnClick() {
    if (!VellicorGameManager::Clickable()) return;
    std::string id = CurrentDiaryId();
    if (!DiarySaveManager::Instance().IsUnlockDiary(id, UI_Coin::StoredGender())) return;
    VellicorKeshManager::ShowDiaryWindow(id, transform(), true);
    GameEventCenter::PostEvent(EventId::DiaryWindowShowing);
}

}  // namespace kesh

KESH_TYPE(kesh::UI_Diary) { KESH_FIELDS(kesh::UI_Diary, skeleton, tipAudioId); }
KESH_TYPE(kesh::DiaryArea) { t.Method("OnClick", &kesh::DiaryArea::OnClick); }
