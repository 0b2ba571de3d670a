#pragma once
// PlayTrackingDemo: the play-tracking sample. It logs in at start; its buttons open and close a
// stand-in puzzle that carries the mini-game stay tracker, and reach a stand-in end of the game
// that reports the play time. The events go to the service address of the content's settings.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh::demo {

class PlayTrackingDemo : public MonoBehaviour {
    KESH_OBJECT(PlayTrackingDemo, MonoBehaviour)
public:
    Ptr<GameObject> puzzle;
    Ptr<GameObject> ending;

    void Start() override;
    void OpenPuzzle();
    void ClosePuzzle();
    void ReachTheEnd();
};

}  // namespace kesh::demo
