#pragma once
// NotePlace, NoteCard, NotePageButton and InsectNoteGame: the insect note. Cards are dragged from
// the left side of the note to places on its right-hand page; crossing the middle line moves a
// card between the two sides. A card let go over its own place (within half its size) is put
// there: a card holding the place goes back, the card's parts fade in, it springs onto the place
// and the page is judged. Let go elsewhere, a card on the left springs back and leaves its place.
// A page whose places all hold right cards shows its next-page button; the button turns the page.
// The last page done reports with Unlock half a second later.

#include <memory>
#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/groups/KeshCanvasGroup.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gb6/Gb6Rules.h"
#include "game/minigames/views/FreeDragPiece.h"

namespace kesh::gb6 {

class NotePlace : public BaseObject {
    KESH_OBJECT(NotePlace, BaseObject)
};

class NoteCard : public mgview::FreeDragPiece {
    KESH_OBJECT(NoteCard, mgview::FreeDragPiece)
public:
    static constexpr float springStrength = 20;

    // The one place the card may be put on, and whether it is the right card for it.
    Ptr<NotePlace> place;
    bool isCorrectItem = false;
    // Drawn when the card is put on its place (legs, wings, feelers).
    std::vector<Ptr<Image>> parts;
    // The middle line of the note and the right side's container.
    Ptr<Transform> middlePos;
    Ptr<Transform> rightArea;

    void OnStart() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;

    // Parented to the side it lies on.
    void SideTest();
    // Back to its place in the stack.
    void SpringBack();
    void SpringTo(Transform* parent);
    void ShowParts(bool show);
    Transform* CacheParent() const { return cacheParent_.get(); }

private:
    Ptr<Transform> cacheParent_;
    Vector3 cachePos_;
};

class InsectNoteGame;

// A next-page button: a click (the left button or the first finger while the game is controllable)
// turns page `page`.
class NotePageButton : public BaseObject, public IPointerClickHandler {
    KESH_OBJECT(NotePageButton, BaseObject)
public:
    int page = 0;
    Ptr<InsectNoteGame> game;

    void OnPointerClick(PointerEventData& data) override;
};

class InsectNoteGame : public BaseMiniGame {
    KESH_OBJECT(InsectNoteGame, BaseMiniGame)
public:
    static constexpr float fadeSeconds = 0.3f;
    static constexpr float unlockDelay = 0.5f;

    // Each page's canvas group and object.
    std::vector<Ptr<KeshCanvasGroup>> canvasGroupList;
    std::vector<Ptr<GameObject>> levels;
    Ptr<SkeletonGraphic> turnPageAnim;
    Ptr<Image> button1;
    Ptr<Image> button2;
    Ptr<Transform> rightArea;
    std::string audioId;
    // The places of the first, second and last page (they need 3, 4 and 6).
    std::vector<Ptr<NotePlace>> firstPlaces;
    std::vector<Ptr<NotePlace>> secondPlaces;
    std::vector<Ptr<NotePlace>> lastPlaces;
    std::vector<Ptr<NoteCard>> cards;
    int CurLevel = 0;

    void InitGame() override;
    void OnDestroyed() override;
    bool IsUnlock() override { return CurLevel >= 3; }

    void ClickToNextPage(int index);
    const Gb6Notes& Rules() const { return rules_; }
    bool Turning() const { return turning_; }

private:
    void OnDropped(mgview::FreeDragPiece* piece);
    int IndexOf(const NoteCard* card) const;
    bool OnItsPlace(NoteCard* card) const;
    void JudgeToWin();
    void FadeGroup(int page, float from, float to);

    Gb6Notes rules_;
    std::unique_ptr<SpineEntity> turn_;
    bool turning_ = false;
};

}  // namespace kesh::gb6
