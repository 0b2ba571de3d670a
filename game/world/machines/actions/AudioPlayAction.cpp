/*
 * Changes the background music to the action's id, comparing it first with the clip on the music
 * source so that a repeated run does not restart the same track. It runs over right after asking
 * for the fade, without waiting for it.
 */
#include "game/world/machines/actions/AudioPlayAction.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/world/machines/BaseTrigger.h"

namespace kesh::world {

namespace {

// Whether the clip is the id's music: named after the id, or the file the id's entry names.
bool IsMusicOf(AudioSystem& audio, const AudioClip& clip, const std::string& audioId) {
    if (clip.name == audioId) return true;
    const AudioParam* param = audio.GetAudioParam(audioId);
    if (!param) return false;
    const size_t slash = param->audioPath.find_last_of('/');
    // Only the part after the last slash is compared: a path "bgm/rain" matches a clip named
    // "rain", and a path without a slash is compared whole.
    return clip.name == (slash == std::string::npos ? param->audioPath : param->audioPath.substr(slash + 1));
}

}  // namespace

void AudioPlayAction::RunningLogic() {
    InvokeBound();
    AudioSystem* audio = AudioSystem::Instance();
    if (audio && !audioId.empty()) {
        AudioSource* music = audio->GetBgmSource();
        const AudioClip* clip = music ? music->clip.get() : nullptr;
        if (!clip || !IsMusicOf(*audio, *clip, audioId)) audio->FadeChangeBgm(audioId, 0.5f, true);
    }
    RunOver();
}

}  // namespace kesh::world

using namespace kesh;
using namespace kesh::world;

KESH_TYPE(kesh::world::AudioPlayAction) { KESH_FIELDS(AudioPlayAction, audioId); }
