/*
 * Starts the login, then leaves the rest to three operations that switch two optional objects on
 * or off.
 */
#include "app/demo/PlayTrackingDemo.h"

#include "engine/core/Debug.h"
#include "game/world/status/SaveDataStarter.h"

namespace kesh::demo {

void PlayTrackingDemo::Start() {
    // Neither handler captures the component, so a late answer does not depend on it still
    // existing.
    SaveDataStarter::CheckLoginFlow([] { Debug::Log("play tracking demo: logged in"); },
                                    [](const std::string& reason) { Debug::LogError("登录失败：" + reason); });
}

void PlayTrackingDemo::OpenPuzzle() {
    if (puzzle) puzzle->SetActive(true);
}

void PlayTrackingDemo::ClosePuzzle() {
    if (puzzle) puzzle->SetActive(false);
}

void PlayTrackingDemo::ReachTheEnd() {
    if (ending) ending->SetActive(true);
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::PlayTrackingDemo) {
    using D = kesh::demo::PlayTrackingDemo;
    KESH_FIELDS(D, puzzle, ending);
    // Registers the operations under the names by which content can call them.
    t.Method("OpenPuzzle", &D::OpenPuzzle).Method("ClosePuzzle", &D::ClosePuzzle).Method("ReachTheEnd", &D::ReachTheEnd);
}
