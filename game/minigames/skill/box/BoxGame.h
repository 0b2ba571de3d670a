#pragma once
// The box with four sliding code handles. BoxGame: the game; at every release it judges whether
// the handles, in list order, rest on 1, 3, 2 and 4, and reports with Unlock.
// BoxGameHandle: one handle, dragged up and down its slot (the left button or the first finger,
// while the game is controllable) between its top and bottom marks; let go, it takes the nearest
// notch, has the box judged, sounds when it moved more than 60 units, and settles on the notch at
// the next physics step. It cannot be dragged while it settles.

#include <string>
#include <vector>

#include "framework/media/drag/KeshDragInput.h"
#include "game/minigames/frame/BaseMiniGame.h"

namespace kesh::box {

class BoxGameHandle;

class BoxGame : public BaseMiniGame {
    KESH_OBJECT(BoxGame, BaseMiniGame)
public:
    std::vector<Ptr<BoxGameHandle>> handles;
    std::string moveAudioId;

    bool IsUnlock() override;
    // Unlock when the code is right; whether it is.
    bool JudegToWin();
    void PlayMoveAudio();
};

class BoxGameHandle : public KeshDragInput {
    KESH_OBJECT(BoxGameHandle, KeshDragInput)
public:
    static constexpr float soundDistance = 60;

    Ptr<Transform> upPos;
    Ptr<Transform> downPos;
    Ptr<BoxGame> boxGame;
    float unitLength = 0;
    int code = 0;
    bool startLerp = true;
    Vector2 prePos;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;
    void FixedUpdate() override;
    // The notch of the handle's height, kept in `code`.
    int DistanceToCode();
    void InitGame();

private:
    void PutAtY(float y);
};

}  // namespace kesh::box
