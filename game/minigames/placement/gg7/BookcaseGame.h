#pragma once
// BookcaseGame: books of six colours on shelves. A click lifts a book; a click on a shelf or on a
// book of it then moves the lifted book to the right end of that shelf when it fits (else it is
// lowered where it stands), and the shelf's other books close up. Clicking the lifted book again
// lowers it. Each move starts its own win test `judgeDelay` seconds later, which judges the shelves
// as they are then and reports with Unlock once each holds one whole set or nothing.

#include <string>
#include <vector>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/gg7/Book.h"
#include "game/minigames/placement/gg7/Gg7Rules.h"

namespace kesh::gg7 {

class BookcaseGame : public BaseMiniGame {
    KESH_OBJECT(BookcaseGame, BaseMiniGame)
public:
    static constexpr float liftHeight = 45;
    static constexpr float liftSeconds = 0.1f;
    static constexpr float lowerSeconds = 0.4f;
    static constexpr float closeUpSeconds = 0.1f;

    std::vector<Ptr<Shelf>> shelves;
    // Every book; each starts on the shelf whose anchor is its parent, in sibling order.
    std::vector<Ptr<Book>> books;
    float judgeDelay = 1;
    std::string liftAudioId;
    std::string lowerAudioId;
    std::string switchAudioId;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsSorted(); }
    void JudgeToWin();

    const Gg7Rules& Rules() const { return rules_; }
    int Lifted() const { return lifted_; }
    bool Solved() const { return solved_; }

private:
    int IndexOf(const Book* book) const;
    void OnBookClicked(Book* book);
    void OnShelfClicked(Shelf* shelf);
    void Lift(int book);
    void Lower(int book);
    void PutInto(int book, int shelf);
    void LayOut(int shelf, bool tween);

    Gg7Rules rules_;
    int lifted_ = -1;
    bool solved_ = false;
};

}  // namespace kesh::gg7
