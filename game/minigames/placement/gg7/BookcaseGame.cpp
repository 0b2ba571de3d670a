/*
 * Plays the bookcase puzzle: one click lifts a book, the next puts it on a shelf or back down.
 * InitGame copies the scene into Gg7Rules, which from then on says which book stands where; LayOut
 * and PutInto make the transforms follow. lifted_ holds the index of the raised book and is
 * negative when there is none. An accepted move schedules JudgeToWin, and once solved_ is set
 * clicks are ignored.
 */
#include "game/minigames/placement/gg7/BookcaseGame.h"

#include "engine/core/Debug.h"
#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"

namespace kesh::gg7 {
namespace {

void Gg7Play(const std::string& id) {
    if (id.empty()) return;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(id);
}

}  // namespace

void BookcaseGame::InitGame() {
    std::vector<Gg7Book> bookRules;
    std::vector<Gg7Shelf> shelfRules;
    std::vector<std::vector<int>> placed(shelves.size());
    for (const auto& shelf : shelves) {
        // A missing shelf still gets an empty entry, so that the indices in the rules match those
        // in `shelves`.
        shelfRules.push_back(shelf ? Gg7Shelf{shelf->width, shelf->tallWidth} : Gg7Shelf{});
        if (shelf) shelf->onClicked.Add(Delegate<void(Shelf*)>(this, &BookcaseGame::OnShelfClicked));
    }
    for (size_t b = 0; b < books.size(); ++b) {
        Book* book = books[b].get();
        if (!book) {
            Debug::LogError("BookcaseGame: a book is missing");
            // The placeholder keeps the later books at their own indices.
            bookRules.push_back({});
            continue;
        }
        bookRules.push_back({book->width, book->height, static_cast<int>(book->colour), book->setSize});
        book->onClicked.Add(Delegate<void(Book*)>(this, &BookcaseGame::OnBookClicked));
    }
    // Each shelf's books in their sibling order under its anchor.
    for (size_t s = 0; s < shelves.size(); ++s) {
        Transform* anchor = shelves[s] ? shelves[s]->putAnchor.get() : nullptr;
        if (!anchor) continue;
        for (int c = 0; c < anchor->childCount(); ++c) {
            int b = -1;
            for (size_t i = 0; i < books.size(); ++i)
                if (books[i] && books[i]->transform() == anchor->GetChild(c)) b = static_cast<int>(i);
            // Children of the anchor that are not in `books` are left out.
            if (b >= 0) placed[s].push_back(b);
        }
    }
    rules_ = Gg7Rules(std::move(bookRules), std::move(shelfRules), placed);
    // Needs the rules built above, as the offsets come from them. The opening layout is set
    // without tweens.
    for (int s = 0; s < rules_.Shelves(); ++s) LayOut(s, false);
}

int BookcaseGame::IndexOf(const Book* book) const {
    for (size_t i = 0; i < books.size(); ++i)
        if (books[i].get() == book) return static_cast<int>(i);
    return -1;
}

void BookcaseGame::OnBookClicked(Book* book) {
    int b = IndexOf(book);
    if (b < 0 || solved_) return;
    if (b == lifted_) {
        Lower(b);
    } else if (lifted_ >= 0) {
        // A click on another book stands for a click on its shelf. If that book is on no shelf,
        // the lifted one stays up.
        int shelf = rules_.ShelfOf(b);
        if (shelf >= 0) PutInto(lifted_, shelf);
    } else {
        Lift(b);
    }
}

void BookcaseGame::OnShelfClicked(Shelf* shelf) {
    if (lifted_ < 0 || solved_) return;
    for (size_t s = 0; s < shelves.size(); ++s)
        if (shelves[s].get() == shelf) PutInto(lifted_, static_cast<int>(s));
}

void BookcaseGame::Lift(int book) {
    lifted_ = book;
    Transform* t = books[static_cast<size_t>(book)]->transform();
    // Stops an earlier tween on this book, so that two do not drive its height at once.
    tweenlib::Tweens::Kill(t, true);
    tweenlib::DOLocalMoveY(t, liftHeight, liftSeconds)->From(0.f)->SetEase(tweenlib::Ease::OutSine);
    Gg7Play(liftAudioId);
}

void BookcaseGame::Lower(int book) {
    if (lifted_ == book) lifted_ = -1;
    Transform* t = books[static_cast<size_t>(book)]->transform();
    tweenlib::Tweens::Kill(t, true);
    // Starts from the raised height whatever the current y is, so a book just placed at y 0 by
    // PutInto still drops into its new place.
    tweenlib::DOLocalMoveY(t, 0.f, lowerSeconds)->From(liftHeight)->SetEase(tweenlib::Ease::OutBounce);
    Gg7Play(lowerAudioId);
}

void BookcaseGame::LayOut(int shelf, bool tween) {
    Shelf* s = shelves[static_cast<size_t>(shelf)].get();
    if (!s) return;
    for (int b : rules_.BooksOn(shelf)) {
        Book* book = books[static_cast<size_t>(b)].get();
        // With the default space of 60, a book at offset 3 stands at x 180.
        float x = s->space * static_cast<float>(rules_.OffsetOf(b));
        if (!tween) {
            Vector3 p = book->transform()->localPosition();
            book->transform()->SetLocalPosition({x, p.y, p.z});
            continue;
        }
        // Moves x alone, leaving the height to Lift and Lower.
        tweenlib::DOLocalMoveX(book->transform(), x, closeUpSeconds);
    }
}

void BookcaseGame::PutInto(int book, int shelf) {
    // Read before Put, which changes the book's shelf in the rules.
    int from = rules_.ShelfOf(book);
    Shelf* to = shelves[static_cast<size_t>(shelf)].get();
    // The anchor is tested before Put runs, so the rules never record a move the scene cannot
    // show. A refused book drops back where it stood, with no judging.
    if (!to || !to->putAnchor || !rules_.Put(book, shelf)) {
        Lower(book);
        return;
    }
    // The shelf left behind closes its gap; a move within one shelf lays that shelf out again
    // instead.
    if (from >= 0 && from != shelf) LayOut(from, true);
    if (from == shelf) LayOut(shelf, true);
    Transform* t = books[static_cast<size_t>(book)]->transform();
    t->SetParent(to->putAnchor.get(), false);
    t->SetAsLastSibling();
    // Has to follow LayOut, which on the same shelf has just started a tween for this book too;
    // left running, it would work against the position set next.
    tweenlib::Tweens::Kill(t, true);
    t->SetLocalPosition({to->space * static_cast<float>(rules_.OffsetOf(book)), 0, 0});
    Lower(book);
    // Quick moves can leave several of these calls pending.
    Invoke("JudgeToWin", judgeDelay);
    Gg7Play(switchAudioId);
}

void BookcaseGame::JudgeToWin() {
    // Judges the shelves as they are when the call runs, not as they were at the move. Calls still
    // pending after the win stop here, so Unlock runs once.
    if (solved_ || !rules_.IsSorted()) return;
    solved_ = true;
    Unlock();
}

}  // namespace kesh::gg7

KESH_TYPE(kesh::gg7::BookcaseGame) {
    KESH_FIELDS(kesh::gg7::BookcaseGame, shelves, books, judgeDelay, liftAudioId, lowerAudioId, switchAudioId);
    // The delayed Invoke in PutInto finds the method by this name.
    t.Method("JudgeToWin", &kesh::gg7::BookcaseGame::JudgeToWin);
}
