#pragma once
// StoryLevel: the comic scene played between chapters. At start it shows the story view, stops the
// music, frees the game mode, whitens the global light and plays the skeleton of the stored
// chapter's story; that skeleton's end, the view's skip or OnNextLevel loads `nextLevel`, once.

#include <string>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "framework/core/app/BaseObject.h"
#include "game/world/areas/BaseArea.h"

namespace kesh {

class StoryLevel : public BaseObject {
    KESH_OBJECT(StoryLevel, BaseObject)
public:
    enum class StoryId { GAME_NONE = 0, Stroy_1 = 1 };

    std::string nextLevel;
    Ptr<WorldSkeleton> lastAnimation;
    float timeScale = 1;
    float fadeOutTime = 0.5f;
    // Applies timeScale to every skeleton on the next frame.
    bool refreshNow = false;
    StoryId storyStoryId = StoryId::GAME_NONE;
    // The skeleton event that switches the music, and the music it switches to.
    SpineEventAudio audioEvents;
    // By story: 0 none stored, 1 chapter 1, 2 chapter 2, 3 "C3-S2-G", 4 chapter 4.
    std::vector<Ptr<WorldSkeleton>> skAnims;
    bool isSkiped = false;

    // The skeleton index of a chapter's story; -1 for a chapter without one (it ends at once), -2
    // for an id the stories do not know.
    static int StoryIndex(const std::string& chapterId);

    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    void HandleEvent(skeleton::TrackEntry* entry, const skeleton::AnimationEvent* event);
    // Ends the story once (a skip or a control of the scene).
    void OnNextLevel();

private:
    void ListenTo(skeleton::AnimationState* state);
    void PlayComplete(skeleton::TrackEntry* entry);
    void EndStory();
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::StoryLevel::StoryId, "GAME_NONE", "Stroy_1")
