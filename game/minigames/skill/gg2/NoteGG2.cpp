/*
 * One note object serves many notes in turn. Set starts it, Update moves it and may switch its
 * track once, and OnRight or OnError fades it and schedules Recycle, which makes it idle until the
 * next Set.
 */
#include "game/minigames/skill/gg2/NoteGG2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tweenlib/Shortcuts.h"
#include "game/minigames/skill/gg2/Gg2Rules.h"

namespace kesh::gg2 {

// Falls back on the first child's Image and keeps it; the result is null without one, so callers
// test it.
Image* NoteGG2::Picture() {
    if (!skeleton && transform()->childCount() > 0)
        skeleton = Ptr<Image>(transform()->GetChild(0)->gameObject()->GetComponent<Image>());
    return skeleton.get();
}

float NoteGG2::X() const { return transform()->localPosition().x; }

void NoteGG2::Set(const NoteData& value) {
    data = value;
    skin_ = SkinName(data.spriteIndex);
    animation_ = "loop-breathing";
    if (Image* picture = Picture()) {
        // Tweens left from the last use would go on fading or scaling the new note, so they end
        // before colour and scale are reset.
        tweenlib::Tweens::Kill(picture);
        tweenlib::Tweens::Kill(picture->transform());
        // An index out of range becomes skins.size(), which the next line turns into the last
        // picture: with five skins, -1 and 7 both give skins[4].
        const size_t index = data.spriteIndex >= 0 && static_cast<size_t>(data.spriteIndex) < skins.size()
                                 ? static_cast<size_t>(data.spriteIndex)
                                 : skins.size();
        if (!skins.empty()) picture->sprite = index < skins.size() ? skins[index] : skins.back();
        if (data.type == Hold && holdSkin) picture->sprite = holdSkin;
        picture->color = Color::white();
        picture->transform()->SetLocalScale({1, 1, 1});
    }
    tweenlib::Tweens::Kill(transform());
    // A Recycle still pending from the last use would hide the new note in mid-flight.
    CancelInvoke("Recycle");
    transform()->SetLocalPosition({noteStartX, TrackHeight(data.track), 0});
    idle = false;
    trackChanged = false;
    gameObject()->SetActive(true);
}

void NoteGG2::Update() {
    if (idle) return;
    Vector3 p = transform()->localPosition();
    p.x += data.speed * Time::deltaTime();
    transform()->SetLocalPosition(p);
    // `trackChanged` limits this to one switch per Set, as x stays past the switch point
    // afterwards.
    if (data.changeTrack && !trackChanged && p.x > SwitchX(data.trackChangePosIndex)) ChangeTrack();
}

void NoteGG2::ChangeTrack() {
    trackChanged = true;
    // The track number flips at once while the picture is still moving, so readers of `data.track`
    // see the new track from the start of the move.
    data.track = data.track == 0 ? 1 : 0;
    tweenlib::DOLocalMoveY(transform(), TrackHeight(data.track), trackChangeSeconds);
    if (goalChangeAction) {
        // Moved out and cleared before the call, so it runs once and may itself set a new action
        // without losing it.
        auto action = std::move(goalChangeAction);
        goalChangeAction = nullptr;
        action();
    }
}

void NoteGG2::OnRight() {
    animation_ = "act-correct";
    if (Image* picture = Picture()) {
        tweenlib::DOScale(picture->transform(), 1.4f, rightRecycleDelay);
        tweenlib::DOFade(picture, 0.f, rightRecycleDelay);
    }
    // Until Recycle runs the note is not idle, so Update keeps moving it while it fades.
    Invoke("Recycle", rightRecycleDelay);
}

void NoteGG2::OnError() {
    animation_ = "act-error";
    if (Image* picture = Picture()) {
        picture->color = {1, 0.25f, 0.25f, 1};
        tweenlib::DOFade(picture, 0.f, errorRecycleDelay);
    }
    Invoke("Recycle", errorRecycleDelay);
}

void NoteGG2::Recycle() {
    idle = true;
    gameObject()->SetActive(false);
}

}  // namespace kesh::gg2

KESH_TYPE(kesh::gg2::NoteData) {
    KESH_FIELDS(kesh::gg2::NoteData, track, spriteIndex, type, speed, interval, changeTrack, trackChangePosIndex);
}

KESH_TYPE(kesh::gg2::NoteGG2) {
    using T = kesh::gg2::NoteGG2;
    KESH_FIELDS(T, skeleton, skins, holdSkin, data);
    // Invoke and CancelInvoke refer to the method by this string, so the names must stay the same.
    t.Method("Recycle", &T::Recycle);
}
