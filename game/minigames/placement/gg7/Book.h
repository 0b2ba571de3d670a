#pragma once
// Book and Shelf: the clickable pieces of the bookcase. Each tells its game of a click with the
// left button or the first finger while the game is controllable; the game decides the move.

#include "engine/core/Delegate.h"
#include "framework/media/widgets/KeshUIInput.h"

namespace kesh::gg7 {

enum class BookColour { Orange, Blue, Green, Pink, Yellow, Red };

class Book : public KeshUIInput {
    KESH_OBJECT(Book, KeshUIInput)
public:
    int width = 1;
    int height = 1;
    BookColour colour = BookColour::Orange;
    // How many books the set of its colour has.
    int setSize = 1;

    Event<void(Book*)> onClicked;

    void OnPointerClick(PointerEventData& data) override;
};

class Shelf : public KeshUIInput {
    KESH_OBJECT(Shelf, KeshUIInput)
public:
    // Capacity in width units for ordinary books and for books of height 2.
    int width = 0;
    int tallWidth = 0;
    // Local distance per width unit along the shelf.
    float space = 60;
    // The shelf's left end: the parent of its books.
    Ptr<Transform> putAnchor;

    Event<void(Shelf*)> onClicked;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace kesh::gg7

KESH_ENUM_NAMES(kesh::gg7::BookColour, "Orange", "Blue", "Green", "Pink", "Yellow", "Red");
