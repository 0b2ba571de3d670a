/*
 * Requests each listed scene in list order, without waiting for one to load before asking for the
 * next.
 */
#include "engine/testing/SceneSequence.h"

#include "engine/scene/SceneManager.h"

namespace kesh {

void SceneSequence::Start() {
    for (const auto& name : additiveScenes) SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
}

}  // namespace kesh

KESH_TYPE(kesh::SceneSequence) { KESH_FIELDS(kesh::SceneSequence, additiveScenes); }
