#pragma once
// NoteGG2: one note of the violin game, with its chart entry (NoteData). Set places it at the
// start of its track; every frame it slides right at its speed and, when it switches track, moves
// to the other one once past its switch point (running its goal-change action once). A right
// note grows and fades, a missed one turns red and fades; either is then recycled (turned off
// and free for the next note).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Record.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace kesh::gg2 {

// One entry of a phase's chart.
class NoteData : public Record {
    KESH_OBJECT(NoteData, Record)
public:
    int track = 0;
    int spriteIndex = 0;
    int type = 0;
    float speed = 650;
    float interval = 1;
    bool changeTrack = false;
    int trackChangePosIndex = 0;
};

class NoteGG2 : public MonoBehaviour {
    KESH_OBJECT(NoteGG2, MonoBehaviour)
public:
    static constexpr float rightRecycleDelay = 0.4f;
    static constexpr float errorRecycleDelay = 0.46f;
    static constexpr float trackChangeSeconds = 0.2f;

    // The note's picture; the image of its first child when not set.
    Ptr<Image> skeleton;
    // The pictures of skins "a" to "e" by sprite index; the last one also stands for "default".
    std::vector<Ptr<Sprite>> skins;
    // The picture of a hold note (of any sprite index); none: its skin.
    Ptr<Sprite> holdSkin;
    bool trackChanged = false;
    NoteData data;
    bool idle = false;
    std::function<void()> goalChangeAction;

    void Update() override;

    void Set(const NoteData& value);
    void ChangeTrack();
    void OnRight();
    void OnError();
    void Recycle();

    float X() const;
    int Track() const { return data.track; }
    const std::string& Skin() const { return skin_; }
    // The animation last played: "loop-breathing", "act-correct" or "act-error".
    const std::string& Animation() const { return animation_; }

private:
    Image* Picture();

    std::string skin_;
    std::string animation_;
};

}  // namespace kesh::gg2
