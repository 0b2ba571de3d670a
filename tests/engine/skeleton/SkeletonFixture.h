#pragma once
// A small two-bone skeleton used across the skeleton tests.

#include <memory>
#include <string>

#include "engine/skeleton/AnimationState.h"

namespace kesh::test {

// root -> arm; slots "body" (root) and "hand" (arm); skins "default" and "red"; animations:
// "wave" (1 s: arm 0 -> 90 degrees, event "step" at 0.5 s, hand opens at 0.5 s), "raise" (2 s: arm
// held at 90), "rest" (1 s: arm held at 0).
inline const char* TwoAnimationSkeleton() {
    return R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 0}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "torso"},
    {"name": "hand", "bone": "arm", "attachment": "fist", "color": "#FFFFFFFF"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"torso": {"width": 20, "height": 40}},
      "hand": {"fist": {"width": 4, "height": 4}, "open": {"width": 6, "height": 6}}
    }},
    {"name": "red", "attachments": {
      "hand": {"fist": {"width": 8, "height": 8, "color": "#FF0000FF"}}
    }}
  ],
  "events": {
    "step": {"int": 3, "float": 0.25, "string": "left", "audio": "Audios/step", "volume": 0.8, "balance": -0.5}
  },
  "animations": {
    "wave": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "slots": {"hand": {"attachment": [{"time": 0, "name": "fist"}, {"time": 0.5, "name": "open"}]}},
      "events": [{"time": 0.5, "name": "step", "int": 7}]
    },
    "raise": {
      "duration": 2,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 90}]}}
    },
    "rest": {
      "duration": 1,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}]}}
    }
  }
})";
}

}  // namespace kesh::test
