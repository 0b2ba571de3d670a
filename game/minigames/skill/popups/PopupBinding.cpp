/*
 * Constructing the object registers four pop-ups with LevelPopups, each as a pair of functions:
 * one shows it, one destroys it. The show functions share one signature with a point and an id;
 * the diary uses the point, the radio both, the dialogue and the smoke neither.
 */
#include "game/minigames/skill/popups/PopupBinding.h"

#include "game/minigames/skill/popups/Dialog1929BPop.h"
#include "game/minigames/skill/popups/Diary1908BPop.h"
#include "game/minigames/skill/popups/Radio1929GPop.h"
#include "game/minigames/skill/popups/Smoke64BPop.h"
#include "game/screens/LevelPopups.h"

namespace kesh::popups {

PopupBinding::PopupBinding() {
    LevelPopups::Register(
        LevelPopups::Diary1908BPop, [](float x, float y, const std::string&) { Diary1908BPop::Show({x, y}); },
        [] { Diary1908BPop::DestroyThis(); });
    LevelPopups::Register(
        LevelPopups::Dialog1929BPop, [](float, float, const std::string&) { Dialog1929BPop::Show(); },
        [] { Dialog1929BPop::DestroyThis(); });
    LevelPopups::Register(
        LevelPopups::Radio1929GPop, [](float x, float y, const std::string& id) { Radio1929GPop::Show({x, y}, id); },
        [] { Radio1929GPop::DestroyThis(); });
    LevelPopups::Register(
        LevelPopups::Smoke64BPop, [](float, float, const std::string&) { Smoke64BPop::Show(); },
        [] { Smoke64BPop::DestroyThis(); });
}

}  // namespace kesh::popups
