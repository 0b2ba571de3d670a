/*
 * Plays one story skeleton chosen by the saved chapter and moves on to the next level when it ends
 * or is skipped. OnStart prepares the scene, attaches the music handler to the skeletons and the
 * completion handler to the chosen one. Completion, the view's skip signal and a chapter without a
 * story all meet in EndStory. The isSkiped flag is set before each of those calls, so a skip that
 * comes afterwards is ignored.
 */
#include "game/screens/StoryLevel.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/StoryScreens.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/views/SceneLights.h"

namespace kesh {

// Chapter ids are matched whole: "C2-S1-B" gives 2, while an id such as "C3-S2-B" is not listed
// and gives -2.
int StoryLevel::StoryIndex(const std::string& chapterId) {
    if (chapterId.empty()) return 0;
    if (chapterId == "C1-S1-B" || chapterId == "C1-S1-G") return 1;
    if (chapterId == "C2-S1-B" || chapterId == "C2-S1-G") return 2;
    if (chapterId == "C3-S2-G") return 3;
    if (chapterId == "C4-S1-B" || chapterId == "C4-S1-G") return 4;
    if (chapterId == "C3-S1-B" || chapterId == "C3-S1-G") return -1;
    return -2;
}

void StoryLevel::OnStart() {
    KeshEventCenter::PostEvent("ComicPlaying");
    GUIControl::ChangeView(ScreenName::Story);
    if (AudioSystem* audio = AudioSystem::Instance()) audio->StopBgm();
    VellicorGameManager::SetPlay();
    if (GlobalLightSingle* light = GlobalLightSingle::Existing()) light->ChangeLight(Color::white());

    for (const Ptr<WorldSkeleton>& sk : skAnims) {
        if (!sk) continue;
        sk->timeScale = timeScale;
        ListenTo(sk->state());
    }

    const int index = StoryIndex(WindowsLevelManager::Instance().SaveChapter().value_or(""));
    if (index == -1) {
        isSkiped = true;
        EndStory();
        return;
    }
    // For an unknown id, an index past the list or an empty slot no skeleton is started, and
    // leaving the scene is then up to OnNextLevel.
    if (index < 0 || index >= static_cast<int>(skAnims.size()) || !skAnims[static_cast<size_t>(index)]) return;
    lastAnimation = skAnims[static_cast<size_t>(index)];
    lastAnimation->gameObject()->SetActive(true);
    // A skeleton that was inactive builds its state as it wakes.
    ListenTo(lastAnimation->state());
    if (skeleton::AnimationState* state = lastAnimation->state())
        state->OnComplete.Add(skeleton::TrackEntryEvent::Handler(this, &StoryLevel::PlayComplete));
}

void StoryLevel::ListenTo(skeleton::AnimationState* state) {
    if (!state) return;
    skeleton::AnimationEventEvent::Handler handler(this, &StoryLevel::HandleEvent);
    // OnStart passes the chosen skeleton here twice, before and after activation; without this
    // test one event would start the music change twice.
    if (!state->OnEvent.Contains(handler)) state->OnEvent.Add(handler);
}

void StoryLevel::OnEnabled() { UI_StoryView::On_SkipHandle().Add(Delegate<void()>(this, &StoryLevel::OnNextLevel)); }

void StoryLevel::OnDisabled() { UI_StoryView::On_SkipHandle().Remove(Delegate<void()>(this, &StoryLevel::OnNextLevel)); }

void StoryLevel::Update() {
    if (!refreshNow) return;
    for (const Ptr<WorldSkeleton>& sk : skAnims)
        if (sk && sk->state()) sk->timeScale = timeScale;
    // Clearing the flag makes it a one-time request: a later change of timeScale needs refreshNow
    // set again.
    refreshNow = false;
}

void StoryLevel::HandleEvent(skeleton::TrackEntry*, const skeleton::AnimationEvent* event) {
    // Skeletons may send other events too; only the one named in audioEvents changes the music.
    if (!event || !event->data || event->data->name != audioEvents.spineEventName) return;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->FadeChangeBgm(audioEvents.audioId, 0.5f, true);
}

void StoryLevel::OnNextLevel() {
    if (isSkiped) return;
    isSkiped = true;
    EndStory();
}

void StoryLevel::PlayComplete(skeleton::TrackEntry*) {
    isSkiped = true;
    EndStory();
}

void StoryLevel::EndStory() {
    // With no next level the method stops before the clean-up as well, so the story view stays in
    // place.
    if (nextLevel.empty()) return;
    if (KeshManager* root = KeshManager::Current()) root->GotoLevel(nextLevel);
    GUIControl::CleanView(GUIControlQuickCode::ToStringName(ScreenName::Story));
}

}  // namespace kesh

KESH_TYPE(kesh::StoryLevel) {
    KESH_FIELDS(kesh::StoryLevel, nextLevel, lastAnimation, timeScale, fadeOutTime, refreshNow, storyStoryId, audioEvents, skAnims,
                isSkiped);
    t.Method("OnNextLevel", &kesh::StoryLevel::OnNextLevel);
}
