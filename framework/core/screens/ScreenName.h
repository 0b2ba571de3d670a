#pragma once
// ScreenName: the keys of the game's screens (a value's name is the screen name that templates
// and configuration use, spelling included), and GUIControlQuickCode, the conversions between
// names and values.

#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"

namespace kesh {

enum class ScreenName {
    None = 0,
    Menu = 1,
    Game = 2,
    Note = 3,
    Select = 4,
    Bags = 5,
    Letters = 6,
    BookRack = 7,
    Collects = 8,
    Butterflys = 9,
    Option = 10,
    About = 11,
    Pause = 12,
    Score = 13,
    Success = 14,
    Fail = 15,
    Tips = 16,
    Letter = 17,
    Diary = 18,
    Collect = 19,
    Survey = 20,
    Animation = 21,
    SaveSlot = 22,
    Credit = 23,
    First = 24,
    Tutorial = 25,
    PopupProp = 26,
    MiniGame = 27,
    AlertWindow = 28,
    Story = 29,
    DemoEning = 30,
    Staff = 31,
    PlayTip = 32,
    Ending = 33,
    Achievement = 34,
    MiGameView = 35,
    CurtainCall = 38,
};

class GUIControlQuickCode {
public:
    static std::string ToStringName(ScreenName name);
    // An exact value name, or the decimal text of a value; None for anything else.
    static ScreenName ToScreenName(std::string_view text);
    static bool EqualTo(std::string_view text, ScreenName name) { return text == ToStringName(name); }
};

}  // namespace kesh

KESH_ENUM_ENTRIES(kesh::ScreenName, {"None", 0}, {"Menu", 1}, {"Game", 2}, {"Note", 3}, {"Select", 4}, {"Bags", 5}, {"Letters", 6},
                  {"BookRack", 7}, {"Collects", 8}, {"Butterflys", 9}, {"Option", 10}, {"About", 11}, {"Pause", 12}, {"Score", 13},
                  {"Success", 14}, {"Fail", 15}, {"Tips", 16}, {"Letter", 17}, {"Diary", 18}, {"Collect", 19}, {"Survey", 20},
                  {"Animation", 21}, {"SaveSlot", 22}, {"Credit", 23}, {"First", 24}, {"Tutorial", 25}, {"PopupProp", 26}, {"MiniGame", 27},
                  {"AlertWindow", 28}, {"Story", 29}, {"DemoEning", 30}, {"Staff", 31}, {"PlayTip", 32}, {"Ending", 33},
                  {"Achievement", 34}, {"MiGameView", 35}, {"CurtainCall", 38})
