#pragma once
// PlaySound: a sound component of rooms and UI (see AudioSystem).

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Record.h"
#include "engine/time/Routine.h"

namespace kesh {

class SoundData : public Record {
    KESH_OBJECT(SoundData, Record)
public:
    std::string audioId;
    float delay = 0;  // seconds
};

// Each entry plays after its own delay, all counted from the start.
class PlaySound : public MonoBehaviour {
    KESH_OBJECT(PlaySound, MonoBehaviour)
public:
    std::vector<SoundData> datas;

    void Start() override { Play(); }
    void Play();
    void Play(float delay, const std::string& audioId);
};

}  // namespace kesh
